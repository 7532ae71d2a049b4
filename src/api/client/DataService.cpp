/*
 * Turns calls for sports data into HTTP requests and feeds what the replies reveal back into later
 * ones. An operation builds its address with CreateUri, which numbers the template's placeholders
 * through FormatString and takes the current host from the shared Hosts; a POST also assembles an
 * ordered JSON body. The address then goes to the GET, POST or PUT routine of the header, which
 * returns a parsed record or null. GET replies also correct the server time, and GetAppInfoAsync
 * stores the configuration it receives and is the operation that moves between hosts. The table
 * operations are generated by macros near the end.
 */
#include "api/client/DataService.h"

#include "api/client/HttpHelperTransport.h"
#include "api/client/SharedConfig.h"
#include "foundation/helpers/InternetConnectionHelper.h"
#include "foundation/http/TransportSecurity.h"
#include "foundation/infrastructure/SystemClock.h"
#include "foundation/settings/ApplicationData.h"
#include "api/model/Chat.h"
#include "api/model/NewsRSS.h"
#include "api/model/RSS.h"
#include "api/model/SSL.h"

#include <QHostAddress>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace Qorvalynx::API {

namespace {

// The added scheme lets QUrl split off a port: "localhost:8080" gives the host "localhost", while
// without it "localhost" would be read as the scheme.
bool IsLoopbackEntry(const QString& entry)
{
    return Infrastructure::IsLoopbackHost(QUrl(u"http://"_s + entry).host());
}

// Keeps a missing text apart from an empty one: a null QString becomes JSON null, an empty one
// becomes "".
nlohmann::ordered_json Text(const QString& s)
{
    return s.isNull() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(s.toStdString());
}

// An absent list becomes null and an empty one [], so the service can tell "not given" from
// "none".
nlohmann::ordered_json Ints(const IntList& list)
{
    if (!list)
        return nullptr;
    // Created explicitly as an array: a default-constructed JSON value is null, and an empty list
    // would then be written as null.
    auto array = nlohmann::ordered_json::array();
    for (int v : *list)
        array.push_back(v);
    return array;
}

// Each key maps to an array of its texts; a key with an empty list is kept with [] and an absent
// map becomes null.
nlohmann::ordered_json Notifications(const std::optional<JsonMap<QList<QString>>>& map)
{
    if (!map)
        return nullptr;
    // Starts as an object so that a map without entries is written as {} and not as null.
    auto object = nlohmann::ordered_json::object();
    for (const auto& [key, kinds] : *map) {
        auto array = nlohmann::ordered_json::array();
        for (const auto& kind : kinds)
            array.push_back(Text(kind));
        object[key.toStdString()] = std::move(array);
    }
    return object;
}

// Same convention as Notifications with one text per key; a null text stays in the object as a
// null member.
nlohmann::ordered_json TextMap(const std::optional<JsonMap<QString>>& map)
{
    if (!map)
        return nullptr;
    auto object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : *map)
        object[key.toStdString()] = Text(value);
    return object;
}

// A feed address the client accepts: absolute http(s) with a host.
bool IsFeedAddress(const QString& text, QUrl* url)
{
    if (text.isNull())
        return false;
    // Strict parsing rejects a malformed address where the tolerant mode would try to repair it.
    QUrl parsed(text, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.isRelative() || parsed.host().isEmpty())
        return false;
    const QString scheme = parsed.scheme().toLower();
    if (scheme != u"http"_s && scheme != u"https"_s)
        return false;
    *url = parsed;
    return true;
}

} // namespace

// Transport, hosts and clock are dereferenced without a check and must not be null. The
// connectivity function may be empty; GetAppInfoAsync then stays on its host.
DataService::DataService(std::shared_ptr<IHttpTransport> transport, std::shared_ptr<Hosts> hosts,
                         std::shared_ptr<Infrastructure::IClock> clock, std::function<bool()> hasInternetConnectionProfile)
    : _transport(std::move(transport)), _hosts(std::move(hosts)), _clock(std::move(clock)),
      _hasInternetConnectionProfile(std::move(hasInternetConnectionProfile))
{
}

std::unique_ptr<DataService> DataService::Create()
{
    // One clock serves both the host list and the service, so they work from the same time; it is
    // moved away only at its last use.
    auto clock = std::make_shared<Infrastructure::SystemClock>();
    auto hosts = std::make_shared<Hosts>(Settings::ApplicationData::LocalSettings(), clock);
    return std::make_unique<DataService>(std::make_shared<HttpHelperTransport>(), std::move(hosts), std::move(clock),
                                         [] { return Helpers::InternetConnectionHelper::IsConnected(); });
}

// The public web site opens over TLS too: its pages (the forgotten-password page among them) must
// not be open to a network in the middle.
QUrl DataService::WebUrl() { return QUrl(u"https://"_s + QStringLiteral(QORV_WEB_HOST) + u'/'); }

// The device's clock plus the whole-second correction, which is 0 until a GET reply brings a
// usable Date header. With a correction of -90, 12:00:00 on the device reads as 11:58:30.
QDateTime DataService::UtcServerTime() const { return _clock->UtcNow().addSecs(_utcServerTimeCorrection); }

// Replaces the named placeholders by their positions: "/app/info/{device}/{version}/{api}" becomes
// "/app/info/{0}/{1}/{2}". The names play no part, so a name used twice gets two numbers. Results
// are cached per template.
QString DataService::FormatString(const QString& uriPattern)
{
    {
        QMutexLocker lock(&_cacheMutex);
        if (auto it = _uriPatternCache.constFind(uriPattern); it != _uriPatternCache.constEnd())
            return *it;
    }
    // The lazy ".*?" ends each match at the nearest closing brace; a greedy one would swallow
    // everything from the first "{" to the last "}".
    static const QRegularExpression token(u"(\\{.*?\\})"_s);
    QString format;
    int counter = 0;
    qsizetype last = 0;
    for (auto it = token.globalMatch(uriPattern); it.hasNext();) {
        const auto match = it.next();
        format += uriPattern.mid(last, match.capturedStart() - last);
        format += u'{' + QString::number(counter++) + u'}';
        last = match.capturedEnd();
    }
    // Adds what follows the last placeholder, or the whole template when it has none.
    format += uriPattern.mid(last);
    // The conversion ran without the lock, so another thread may have stored the same template
    // meanwhile; the second lookup then returns that entry.
    QMutexLocker lock(&_cacheMutex);
    if (auto it = _uriPatternCache.constFind(uriPattern); it != _uriPatternCache.constEnd())
        return *it;
    _uriPatternCache.insert(uriPattern, format);
    return format;
}

qsizetype DataService::UriPatternCacheSize() const
{
    QMutexLocker lock(&_cacheMutex);
    return _uriPatternCache.size();
}

QUrl DataService::CreateUri(const QString& uriPattern, bool isImportant, const QStringList& parameters)
{
    const QString format = FormatString(uriPattern);
    const QString host = _hosts->Current();
    // Every request to the service goes over TLS, whatever its "ssl" flags say: the normal class
    // carries user ids in its paths too. Only a loopback host (a local development or test service)
    // is reached over plain http.
    Q_UNUSED(isImportant);
    const QString scheme = IsLoopbackEntry(host) ? u"http://"_s : u"https://"_s;

    // Fill the placeholders {0}, {1}, ... in order; each parameter becomes one encoded path segment.
    static const QRegularExpression placeholder(u"\\{(\\d+)\\}"_s);
    // Built in one pass from the format's literal parts and the encoded parameters. Inserted text
    // is not scanned again, so a parameter that contains "{1}" is not taken for a placeholder.
    QString path;
    qsizetype last = 0;
    for (auto it = placeholder.globalMatch(format); it.hasNext();) {
        const auto match = it.next();
        const int index = match.captured(1).toInt();
        if (index >= parameters.size())
            throw std::invalid_argument(ParametersMismatchMessage);
        const QString& parameter = parameters.at(index);
        // "." and ".." would be read as dot segments: no encoding keeps them one segment.
        if (parameter == u"."_s || parameter == u".."_s)
            throw std::invalid_argument(ParametersMismatchMessage);
        path += format.mid(last, match.capturedStart() - last);
        // Encodes "/", "?", "#" and "%" too, so a parameter can't add a segment or start a query
        // or fragment.
        path += QString::fromLatin1(QUrl::toPercentEncoding(parameter));
        last = match.capturedEnd();
    }
    path += format.mid(last);
    // The base below ends in exactly the slash that joins the two; a template's own leading slash
    // would double it.
    while (path.startsWith(u'/'))
        path.remove(0, 1);

    // The host is checked on its own first, so a bad host entry is reported differently from bad
    // parameters.
    const QUrl base(scheme + host, QUrl::StrictMode);
    if (!base.isValid() || base.isRelative())
        throw std::invalid_argument("baseUri is not absolute");
    QString baseText = base.toString(QUrl::FullyEncoded);
    if (!baseText.endsWith(u'/'))
        baseText += u'/';
    // The text is already percent-encoded, so strict parsing only has to accept or refuse it.
    QUrl uri(baseText + path, QUrl::StrictMode);
    if (!uri.isValid())
        throw std::invalid_argument(ParametersMismatchMessage);
    return uri;
}

// Gives the JSON reader UTF-8 without a byte-order mark. A body without a mark passes through
// unchanged and is taken as UTF-8.
QByteArray DataService::NormalizeEncoding(const QByteArray& body)
{
    if (body.startsWith("\xEF\xBB\xBF"))
        return body.mid(3);
    const bool utf16le = body.startsWith("\xFF\xFE");
    const bool utf16be = body.startsWith("\xFE\xFF");
    if (utf16le || utf16be) {
        QStringDecoder decoder(utf16le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        // The two mark bytes are skipped, since the byte order was already chosen from them.
        const QString text = decoder.decode(body.mid(2));
        return text.toUtf8();
    }
    return body;
}

// Called for GET replies that arrived, whatever their status. A missing, unreadable or
// out-of-range date keeps the previous correction.
void DataService::ApplyDateHeader(const HttpResponse& response)
{
    const QByteArray date = response.Header("Date").trimmed();
    if (date.isEmpty())
        return;
    // The C locale supplies the English day and month names of the header whatever the user's
    // language is.
    QDateTime serverTime = QLocale::c().toDateTime(QString::fromLatin1(date), u"ddd, dd MMM yyyy HH:mm:ss 'GMT'"_s);
    if (!serverTime.isValid())
        return;
    // 'GMT' is matched as literal text and sets no zone, so the parsed reading is local time until
    // it is relabelled here. Without it the correction would be off by the device's UTC offset.
    serverTime.setTimeSpec(Qt::UTC);
    // Positive when the server is ahead of the device. A lead of 2.5 seconds rounds to 2 and one
    // of 3.5 to 4.
    const double seconds = double(_clock->UtcNow().msecsTo(serverTime)) / 1000.0;
    const double rounded = std::nearbyint(seconds); // halves to the even neighbour
    // Checked before the cast, because converting a double outside the range of int is undefined
    // behaviour.
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
        return;
    _utcServerTimeCorrection = int(rounded);
}

// Sections are applied independently; one that is absent leaves its earlier values in force.
void DataService::ApplyInfo(const Model::Info& info)
{
    if (info.SSL) {
        // CreateUri does not consult these flags; they are only readable through the accessors.
        _sslImportantEnabled = info.SSL->Important;
        _sslNormalEnabled = info.SSL->Normal;
    }
    if (info.Chat && !info.Chat->Socket.isNull())
        SharedConfig::SetChatSocket(info.Chat->Socket);
    // Shared by both feeds. Each branch reads it only after IsFeedAddress has just filled it, so
    // the first feed's address can't pass for the second's.
    QUrl url;
    // The publication time is stored only together with an accepted address, so the pair stays
    // consistent.
    if (info.RSS && IsFeedAddress(info.RSS->Url, &url)) {
        SharedConfig::SetRSSFeedUrl(url);
        SharedConfig::SetRSSFeedLastPublished(info.RSS->LastPublished);
    }
    // As above, the excluded tags change only when their feed's address is accepted.
    if (info.NewsRSS && IsFeedAddress(info.NewsRSS->Url, &url)) {
        SharedConfig::SetNewsRSSFeedUrl(url);
        SharedConfig::SetNewsRSSFeedExcludeTags(info.NewsRSS->ExcludeTags);
    }
}

QCoro::Task<std::shared_ptr<Model::Info>> DataService::GetAppInfoAsync(
    const QString& deviceArgument, const QString& versionArgument, const QString& apiArgument,
    ResponseHeadersCallback responseHeadersCallback)
{
    // The arguments are read again after each suspension; the caller's strings may be gone by then.
    const QString device = deviceArgument;
    const QString version = versionArgument;
    const QString api = apiArgument;
    // One pass per known host, counted once at the start. Each pass allows up to 3 transport
    // attempts, so two hosts mean at most 6 before the result is null.
    int attempts = int(_hosts->AvailableHosts().size());
    while (attempts-- > 0) {
        // Rebuilt in each pass, because CreateUri reads the current host and the previous pass may
        // have changed it.
        const QUrl uri = CreateUri(QString::fromLatin1(AppInfoUriPattern), true, {device, version, api});
        // The callback is passed as a copy; moving it would leave later passes without one.
        auto info = co_await GetDataAsync<std::shared_ptr<Model::Info>>(uri, &Readers::Record<Model::Info>, responseHeadersCallback);
        // Null also covers an empty or malformed body, so a host that answers with something
        // unreadable is given up like a silent one.
        if (info) {
            // Applied before the signal, so listeners already find the new shared configuration.
            ApplyInfo(*info);
            emit AppInfoUpdated();
            co_return info;
        }
        // Without a connection the failure says nothing about the host, so the next pass tries the
        // same one again.
        if (_hasInternetConnectionProfile && _hasInternetConnectionProfile())
            _hosts->UseNextHost();
    }
    co_return std::shared_ptr<Model::Info>();
}

// ordered_json writes members in insertion order, so the order of these assignments is the order
// on the wire. Absent values are sent as null and not left out.
nlohmann::ordered_json DataService::AppRegisterBody(const QString& uuid, const QString& registrationId, const QString& deviceType,
    int version, qint64 muteUntil, const IntList& events, const IntList& mutedEvents, const IntList& teams,
    const IntList& leagues, const IntList& players, const IntList& pinnedLeagues, const IntList& tileEvents,
    const std::optional<JsonMap<QList<QString>>>& notifications, const QString& language, const QString& sdk, int mcc,
    int timezone, const QString& devMod, bool sync, const std::optional<JsonMap<QString>>& provider)
{
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["uuid"] = Text(uuid);
    body["registrationId"] = Text(registrationId);
    body["deviceType"] = Text(deviceType);
    body["version"] = version;
    // The cast names the library's own integer type; qint64 can be a different type of the same
    // width on some platforms.
    body["muteUntil"] = int64_t(muteUntil);
    body["events"] = Ints(events);
    body["mutedEvents"] = Ints(mutedEvents);
    body["teams"] = Ints(teams);
    body["leagues"] = Ints(leagues);
    body["players"] = Ints(players);
    body["pinnedLeagues"] = Ints(pinnedLeagues);
    body["tileEvents"] = Ints(tileEvents);
    body["notifications"] = Notifications(notifications);
    body["language"] = Text(language);
    body["sdk"] = Text(sdk);
    body["mcc"] = mcc;
    body["timezone"] = timezone;
    body["devMod"] = Text(devMod);
    body["sync"] = sync;
    body["provider"] = TextMap(provider);
    return body;
}

// Follows the conventions of AppRegisterBody: assignment order is wire order and absent values
// become null.
nlohmann::ordered_json DataService::AppFeedbackBody(const QString& uuid, int version, const IntList& events,
    const IntList& mutedEvents, const IntList& teams, const IntList& leagues, const IntList& players,
    const IntList& tileEvents, const std::optional<JsonMap<QList<QString>>>& notifications, const QString& email,
    const QString& os, const QString& phoneModel, int countryCode, const QString& feedback)
{
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["uuid"] = Text(uuid);
    body["version"] = version;
    body["events"] = Ints(events);
    body["mutedEvents"] = Ints(mutedEvents);
    body["teams"] = Ints(teams);
    body["leagues"] = Ints(leagues);
    body["players"] = Ints(players);
    body["tileEvents"] = Ints(tileEvents);
    body["notifications"] = Notifications(notifications);
    body["email"] = Text(email);
    body["os"] = Text(os);
    body["phoneModel"] = Text(phoneModel);
    body["countryCode"] = countryCode;
    body["feedback"] = Text(feedback);
    return body;
}

QCoro::Task<std::shared_ptr<Model::UserProfile>> DataService::PostAppRegisterAsync(const QString& uuid,
    const QString& registrationId, const QString& deviceType, int version, qint64 muteUntil, const IntList& events,
    const IntList& mutedEvents, const IntList& teams, const IntList& leagues, const IntList& players,
    const IntList& pinnedLeagues, const IntList& tileEvents, const std::optional<JsonMap<QList<QString>>>& notifications,
    const QString& language, const QString& sdk, int mcc, int timezone, const QString& devMod, bool sync,
    const std::optional<JsonMap<QString>>& provider, StatusCodeCallback statusCodeCallback)
{
    // The reference arguments are read only here, before the coroutine first suspends, so they
    // need no copies as in GetAppInfoAsync.
    auto body = AppRegisterBody(uuid, registrationId, deviceType, version, muteUntil, events, mutedEvents, teams, leagues,
        players, pinnedLeagues, tileEvents, notifications, language, sdk, mcc, timezone, devMod, sync, provider);
    const QUrl uri = CreateUri(QString::fromLatin1(AppRegisterUriPattern), true);
    // A refusal with a readable body still yields a profile; the status reaches the caller only
    // through the callback.
    co_return co_await PostDataAsync<std::shared_ptr<Model::UserProfile>>(
        uri, &Readers::Record<Model::UserProfile>, std::move(body), {}, std::move(statusCodeCallback));
}

QCoro::Task<std::shared_ptr<Model::UserProfile>> DataService::PostAppFeedbackAsync(const QString& uuid, int version,
    const IntList& events, const IntList& mutedEvents, const IntList& teams, const IntList& leagues, const IntList& players,
    const IntList& tileEvents, const std::optional<JsonMap<QList<QString>>>& notifications, const QString& email,
    const QString& os, const QString& phoneModel, int countryCode, const QString& feedback)
{
    // Builds the whole body before the first suspension, for the same reason as in
    // PostAppRegisterAsync.
    auto body = AppFeedbackBody(uuid, version, events, mutedEvents, teams, leagues, players, tileEvents, notifications, email,
        os, phoneModel, countryCode, feedback);
    const QUrl uri = CreateUri(QString::fromLatin1(AppFeedbackUriPattern), true);
    // A refusal or a failed service is no profile: the caller tells the user the feedback did not arrive.
    co_return co_await PostDataAsync<std::shared_ptr<Model::UserProfile>>(uri, &Readers::Record<Model::UserProfile>, std::move(body),
                                                                          {}, {}, true);
}

QCoro::Task<std::shared_ptr<Model::AuthLoginResponse>> DataService::PostAuthLoginAsync(
    const QString& email, const QString& password, StatusCodeCallback statusCodeCallback)
{
    // Both credentials travel in the body; the login address has no placeholder for them.
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["email"] = Text(email);
    body["password"] = Text(password);
    const QUrl uri = CreateUri(QString::fromLatin1(AuthLoginUriPattern), true);
    // A refusal is read too: its "message" is the service's explanation. Whether the reply counts is
    // the caller's judgement of the status.
    co_return co_await PostDataAsync<std::shared_ptr<Model::AuthLoginResponse>>(
        uri, &Readers::Record<Model::AuthLoginResponse>, std::move(body), {}, std::move(statusCodeCallback));
}

QCoro::Task<std::shared_ptr<Model::AuthRegisterResponse>> DataService::PostAuthRegisterAsync(
    const QString& fullName, const QString& email, const QString& password)
{
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["fullName"] = Text(fullName);
    body["email"] = Text(email);
    body["password"] = Text(password);
    const QUrl uri = CreateUri(QString::fromLatin1(AuthRegisterUriPattern), true);
    // No status is reported or required here, so the caller judges by the parsed reply alone; null
    // means no reply or an unreadable one.
    co_return co_await PostDataAsync<std::shared_ptr<Model::AuthRegisterResponse>>(
        uri, &Readers::Record<Model::AuthRegisterResponse>, std::move(body));
}

QCoro::Task<std::shared_ptr<Model::Vote>> DataService::PostEventVoteAsync(const QString& id, const QString& uuid, const QString& vote)
{
    // The id becomes a path segment, "42" giving "/event/42/vote", while the voter and the vote go
    // into the body.
    const QUrl uri = CreateUri(QString::fromLatin1(EventVoteUriPattern), true, {id});
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["uuid"] = Text(uuid);
    body["vote"] = Text(vote);
    co_return co_await PostDataAsync<std::shared_ptr<Model::Vote>>(uri, &Readers::Record<Model::Vote>, std::move(body));
}

QCoro::Task<std::shared_ptr<Model::UserNickname>> DataService::PostUserNicknameAsync(
    const QString& id, const QString& nickname, StatusCodeCallback statusCodeCallback)
{
    // The false marks the normal request class, which doesn't change the scheme: CreateUri picks
    // it from the host.
    const QUrl uri = CreateUri(QString::fromLatin1(UserNicknameUriPattern), false, {id});
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["nickname"] = Text(nickname);
    // Any non-empty object reads as accepted: only a success status counts.
    co_return co_await PostDataAsync<std::shared_ptr<Model::UserNickname>>(
        uri, &Readers::Record<Model::UserNickname>, std::move(body), {}, std::move(statusCodeCallback), true);
}

// Defines one GET operation per table row. The arguments fill the path's placeholders by position,
// so a row must list them in the order of its path.
#define QORV_DS_DEFINE(Name, Pattern, Path, Result, Reader, Args)                                    \
    QCoro::Task<Result> DataService::Name(QORV_DS_PARAMS(Args))                                     \
    {                                                                                               \
        const QUrl uri = CreateUri(QString::fromLatin1(Pattern), false, QStringList{QORV_DS_ARGS(Args)}); \
        co_return co_await GetDataAsync<Result>(uri, &Reader);                                      \
    }
// The same, with a callback that receives the status code of any reply that arrives; the empty
// braces stand for the unused headers callback.
#define QORV_DS_DEFINE_STATUS(Name, Pattern, Path, Result, Reader, Args)                             \
    QCoro::Task<Result> DataService::Name(QORV_DS_PARAMS_COMMA(Args) StatusCodeCallback statusCodeCallback) \
    {                                                                                               \
        const QUrl uri = CreateUri(QString::fromLatin1(Pattern), false, QStringList{QORV_DS_ARGS(Args)}); \
        co_return co_await GetDataAsync<Result>(uri, &Reader, {}, std::move(statusCodeCallback));   \
    }
// The header expands the same tables for the pattern constants and declarations, so one new row
// yields all three.
QORV_DATA_SERVICE_GET_OPERATIONS(QORV_DS_DEFINE)
QORV_DATA_SERVICE_STATUS_OPERATIONS(QORV_DS_DEFINE_STATUS)
#undef QORV_DS_DEFINE
#undef QORV_DS_DEFINE_STATUS

#define QORV_DS_DEFINE_ADDRESS(Name, Pattern, Path, Type, Args)                                                 \
    Type DataService::Name(QORV_DS_PARAMS(Args))                                                                \
    {                                                                                                          \
        return Addresses::As<Type>(CreateUri(QString::fromLatin1(Pattern), false, QStringList{QORV_DS_ARGS(Args)})); \
    }
QORV_DATA_SERVICE_ADDRESS_BUILDERS(QORV_DS_DEFINE_ADDRESS)
#undef QORV_DS_DEFINE_ADDRESS

QCoro::Task<std::shared_ptr<Chat::ChatImage>> DataService::PutChatUploadImageAsync(std::shared_ptr<QIODevice> imageStream)
{
    using Result = std::shared_ptr<Chat::ChatImage>;
    const QUrl uri = CreateUri(QString::fromLatin1(ChatUploadImageUriPattern), false);
    // The cast selects the Parse that takes a JsonNode, as PutDataAsync parses the reply into a
    // tree first. A null or unreadable stream makes that routine throw std::invalid_argument; a
    // malformed reply gives null.
    co_return co_await PutDataAsync<Result>(uri, static_cast<Result (*)(const JsonNode&)>(&Chat::ChatImage::Parse), std::move(imageStream));
}

} // namespace Qorvalynx::API
