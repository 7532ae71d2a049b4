// Application information, the two news feeds, and the requests with a body: device registration,
// feedback, login, account registration, fan vote and nickname, with the user profile and sync lists
// that registration keeps.
#include "Endpoints.h"

#include "Names.h"
#include "Random.h"

#include "api/model/AuthLoginResponse.h"
#include "api/model/AuthRegisterPropertyError.h"
#include "api/model/AuthResponse.h"
#include "api/model/EventDetails.h"
#include "api/model/Filter.h"
#include "api/model/Info.h"
#include "api/model/InfoMessage.h"
#include "api/model/InfoNotification.h"
#include "api/model/NewsRSS.h"
#include "api/model/RSS.h"
#include "api/model/SSL.h"
#include "api/model/UserProfile.h"
#include "api/model/UserSync.h"
#include "api/model/Vote.h"

#include <QHostAddress>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>

#include <iterator>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace Qorvalynx::SampleService {

using namespace Endpoints;

namespace {

// What registration knows of one user: the devices that share the profile and the favourites they
// sent last.
struct Profile
{
    QString Id;
    QStringList Devices;
    // "events", "teams" ... as the device last sent them (a list sent as null stays absent)
    QMap<QString, std::optional<QList<int>>> Lists;
};

// The keys registration copies from a body. The sync route reads the lists back under the same
// names, so a new list has to be added in both places.
const char* const SyncLists[] = {"events", "teams", "pinnedLeagues", "leagues", "players", "mutedEvents"};

// Anything but an array, null included, gives no list, which differs from an empty one. Items that
// are not whole numbers are dropped: [1, "a", 2.5, 3] becomes 1 and 3.
std::optional<QList<int>> IntList(const Json& value)
{
    if (!value.is_array())
        return std::nullopt;
    QList<int> list;
    for (const auto& item : value) {
        if (item.is_number_integer())
            list.append(item.get<int>());
    }
    return list;
}

struct Account
{
    QString Id;
    QString FullName;
    QString Email;
    QString Password;
};

// What the routes below remember between requests. It is held in memory and shared by the
// handlers, so a restart of the service begins with the test account alone.
struct AppState
{
    QMap<QString, Profile> Profiles; // by profile id
    QMap<QString, Account> Accounts; // by e-mail, lower case
    // By profile id, like Profiles; a later nickname replaces the earlier one.
    QMap<QString, QString> Nicknames;
    QSet<QString> Voters;            // "event/uuid"
    QSet<QString> PushChannels;      // the loopback channel addresses of registered devices
    QHash<QString, qint64> MutedUntil; // by channel: the end of the device's muting, Unix seconds
    QHash<QString, QString> DeviceProfiles; // by device uuid: the profile it registered with last
};

// Posts one notification to a device's push channel; nobody waits for the answer.
void PostToPushChannel(const QString& channel, const QByteArray& type, const QByteArray& content)
{
    // Created at the first push and used again for the later ones.
    static QNetworkAccessManager* network = new QNetworkAccessManager();
    QNetworkRequest request{QUrl(channel)};
    request.setRawHeader("X-Notification-Type", type);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain; charset=utf-8"));
    QNetworkReply* reply = network->post(request, content);
    // The reply deletes itself once finished, which Qt also signals after a failed request, so a
    // channel that no longer answers leaves nothing behind.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

// With exceptions switched off the parser marks bad input as discarded. Arrays and bare values are
// refused too, so callers may look up keys in the result without checking its kind.
std::optional<Json> ParseBody(const QByteArray& body)
{
    auto json = Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    return json;
}

// A missing key and a value that is not a string both give an empty string, so callers need a
// single isEmpty check for every way a field can be absent.
QString Text(const Json& body, const char* key)
{
    auto it = body.find(key);
    if (it == body.end() || !it->is_string())
        return {};
    return QString::fromStdString(it->get<std::string>());
}

// Keeps the low 48 bits and pads them to twelve hex digits, so ids have one length: 0xABC becomes
// 000000000abc. The same parts give the same id again, which lets registration find an existing
// profile without a search.
QString HexId(std::initializer_list<uint64_t> parts)
{
    return QString::number(Hash(parts) & 0xFFFFFFFFFFFFull, 16).rightJustified(12, u'0');
}

// The fixed seed makes equal texts give equal numbers, on which the ids built from them rely.
uint64_t TextSeed(const QString& text) { return qHash(text, 0x5EED); }

Json AccountJson(const Account& account, uint64_t seed)
{
    auto reply = std::make_shared<API::Model::AuthLoginResponse>();
    reply->Id = account.Id;
    reply->Username = account.Email.section(u'@', 0, 0);
    reply->Email = account.Email;
    reply->FullName = account.FullName;
    // Worked out from the seed and the e-mail, so repeated logins of an account get the same token
    // and none has to be stored.
    reply->Token = HexId({seed, TextSeed(account.Email), 0x70C});
    reply->Message = u"OK"_s;
    return Write(reply);
}

// Sends the id and the devices; the favourites go out through the sync route.
Json ProfileJson(const Profile& p)
{
    auto profile = std::make_shared<API::Model::UserProfile>();
    profile->Id = p.Id;
    profile->DevicesToSync = p.Devices;
    return Write(profile);
}

// The stories of the editorial feed are published every six hours; item k is the k-th latest.
qint64 Published(qint64 now, int k) { return (now / 21600 - k) * 21600; }

QString Rfc822(qint64 t) { return QString::fromLatin1(SampleServer::HttpDate(t)); }
// In UTC the text ends in Z, which gives the Atom dates the time zone they need.
QString Iso(qint64 t) { return QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString(Qt::ISODate); }

// Double quotes are escaped as well, so the result also fits inside an attribute value.
QString Escape(const QString& s) { return s.toHtmlEscaped(); }

// The application's release notes: a release every three weeks, on a Tuesday at 09:00 UTC. The latest
// is the version of this build (as its about page shows it) and each one before it the version before.
struct ReleaseNote
{
    const char16_t* Title;
    const char16_t* Text;
};

constexpr ReleaseNote ReleaseNotes[] = {
    {u"Fixes and small improvements",
     u"Several fixes for the match page and the calendar, and clearer messages when the service cannot be reached."},
    {u"Live scores now follow you to the tray",
     u"Goals, red cards and final whistles of the matches you follow now show as notifications, also while the window is closed."},
    {u"A calmer games list",
     u"The games list keeps its place while scores change, and a match that ends moves to the finished matches without a jump."},
    {u"Line-ups before kick-off",
     u"Line-ups appear as soon as the teams announce them, with each player's position on the pitch."},
    {u"Standings with form",
     u"League tables show the last five results of every side beside its points."},
    {u"Faster start",
     u"The first screen opens in half the time, and favourites load in the background."},
    {u"Motor racing weekends",
     u"Each race weekend shows its schedule, the circuit and the leading drivers of every session."},
    {u"Player ratings after the match",
     u"Every player now gets a rating for the match, on the line-ups tab once the match is over."},
};

// Whole days of 86400 seconds in a multiple of seven keep the releases on the same weekday and
// hour in UTC.
constexpr qint64 ReleaseEvery = 21 * 86400;
constexpr qint64 FirstRelease = 1767690000; // Tuesday 6 January 2026, 09:00 UTC

// When the k-th latest release came out.
qint64 Released(qint64 now, int k)
{
    const qint64 since = now - FirstRelease;
    // Rounds down on both sides of the first release. C++ division rounds towards zero, so one
    // second before it a plain division would give 0 and name a release still to come; here (1 +
    // 1814400 - 1) / 1814400 is 1, negated to -1, the release before.
    const qint64 n = since >= 0 ? since / ReleaseEvery : -((-since + ReleaseEvery - 1) / ReleaseEvery);
    return FirstRelease + (n - k) * ReleaseEvery;
}

// The version of the k-th latest release in the program's form (major.minor.build.revision): the
// build's own version, then one build back each time (0.1.0 follows 0.0.9).
QString ReleaseVersion(int k)
{
    // Parts missing from the version string read as zero. A fourth part is ignored, as the result
    // ends in .0 anyway.
    const QStringList parts = QStringLiteral(QORV_SAMPLE_APP_VERSION).split(u'.');
    int major = parts.value(0).toInt();
    int minor = parts.value(1).toInt();
    int build = parts.value(2).toInt();
    // Borrows like a subtraction with digits up to 9: from 0.1.0, two steps give 0.0.9 and then
    // 0.0.8, and 1.0.0 is followed by 0.9.9. At 0.0.0 a further step changes nothing.
    for (int i = 0; i < k; ++i) {
        if (build > 0) {
            --build;
        } else if (minor > 0) {
            --minor;
            build = 9;
        } else if (major > 0) {
            --major;
            minor = 9;
            build = 9;
        }
    }
    return u"%1.%2.%3.0"_s.arg(major).arg(minor).arg(build);
}

// Wraps XML text in a reply; UTF-8 matches the encoding both feeds declare in their first line.
SampleReply Feed(const QString& text, const QByteArray& type)
{
    SampleReply reply;
    reply.Body = text.toUtf8();
    reply.ContentType = type;
    return reply;
}

} // namespace

// Registers the routes and creates the state they share. The handlers hold the state through a
// shared pointer but the server through a plain one, so they must not be run after the server is
// gone.
void AddAppEndpoints(SampleServer& server)
{
    const SampleServer* s = &server;
    auto state = std::make_shared<AppState>();
    const auto& options = server.Options();
    // The account from the options is stored under its lower-case e-mail, as registered ones are,
    // so a login finds it however the address is capitalised.
    Account test{HexId({options.Seed, 0xACC}), u"Test User"_s, options.LoginEmail, options.LoginPassword};
    state->Accounts.insert(test.Email.toLower(), test);

    server.AddRoute("GET", u"/app/info/{device}/{version}/{api}"_s, [s](const SampleRequest& r) {
        using namespace API::Model;
        auto info = std::make_shared<Info>();
        info->Messages = QList<std::shared_ptr<InfoMessage>>();
        auto welcome = std::make_shared<InfoNotification>();
        welcome->Id = 1;
        welcome->Title = u"Sample service"_s;
        welcome->Message = u"You are connected to the local sample service."_s;
        welcome->OkText = u"OK"_s;
        info->Notifications = QList<std::shared_ptr<InfoNotification>>{welcome};
        API::JsonMap<qint64> mcc;
        // The start of the current day, so the value changes once a day and not with each request.
        mcc.Add(u"global"_s, Schedule::DayStart(Schedule::DayNumber(r.Now)));
        info->MCCLastUpdate = mcc;
        // Loopback development: plain http for both request classes.
        info->SSL = std::make_shared<SSL>();
        info->Filter = std::make_shared<Filter>();
        // The lists are set but empty, so the filter names no team and no tournament.
        info->Filter->Teams = QList<int>();
        info->Filter->UniqueTournaments = QList<int>();
        info->RSS = std::make_shared<RSS>();
        // Has to match the feed route registered below. The double slash there belongs to the
        // route pattern; the address handed out has a single one.
        info->RSS->Url = r.Origin + u"/feeds/app.rss"_s;
        // The same call dates the first item of the feed, so the two agree.
        info->RSS->LastPublished = Released(r.Now, 0);
        info->NewsRSS = std::make_shared<NewsRSS>();
        info->NewsRSS->Url = r.Origin + u"/feeds/editorial.atom"_s;
        // Both tags occur in the editorial feed: its six tags take turns, so the fourth and fifth
        // entries of the first page carry them and give a client something to leave out.
        info->NewsRSS->ExcludeTags = QList<QString>{u"video"_s, u"live"_s};
        Q_UNUSED(s);
        return SampleReply::Json(Write(info));
    });

    // The application news: RSS 2.0, the latest five items.
    server.AddRoute("GET", u"//feeds/app.rss"_s, [](const SampleRequest& r) {
        QString xml = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>"
                      "<title>Qorvalynx news</title><link>"_s + Escape(r.Origin) + u"/</link>"
                      "<description>News of the application</description>"_s;
        for (int k = 0; k < 5; ++k) {
            const qint64 t = Released(r.Now, k);
            const QString version = ReleaseVersion(k);
            // The remainder keeps the index inside the table should the loop ever ask for more
            // releases than there are notes.
            const ReleaseNote& note = ReleaseNotes[size_t(k) % std::size(ReleaseNotes)];
            const QString title = u"Version "_s + version + u": "_s + QString::fromUtf16(note.Title);
            xml += u"<item><guid isPermaLink=\"false\">app-"_s + version + u"</guid><title>"_s + Escape(title)
                + u"</title><link>"_s + Escape(r.Origin) + u"/news/"_s + version + u"</link><description>"_s
                + Escape(QString::fromUtf16(note.Text)) + u"</description><pubDate>"_s + Rfc822(t)
                + u"</pubDate><category>app</category></item>"_s;
        }
        xml += u"</channel></rss>\n"_s;
        return Feed(xml, "application/rss+xml; charset=utf-8");
    });

    // The editorial feed: Atom, five entries a page, three pages ("?paged=n"), then empty pages.
    server.AddRoute("GET", u"//feeds/editorial.atom"_s, [s](const SampleRequest& r) {
        bool ok = false;
        int page = r.Query.queryItemValue(u"paged"_s).toInt(&ok);
        // A missing, unreadable or non-positive page number counts as the first page.
        if (!ok || page < 1)
            page = 1;
        QString xml = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<feed xmlns=\"http://www.w3.org/2005/Atom\">"
                      "<title>Qorvalynx editorial</title><id>urn:qorvalynx:editorial</id><updated>"_s
            + Iso(Published(r.Now, 0)) + u"</updated>"_s;
        if (page <= 3) {
            static const char* const tags[] = {"football", "tennis", "basketball", "video", "live", "interview"};
            for (int k = 0; k < 5; ++k) {
                // Counts on across the pages: page 2 starts at 5 and page 3 ends at 14.
                const int n = (page - 1) * 5 + k;
                // A story's time is the start of its six-hour slot and also serves as its id and,
                // with the seed, picks its title. A story therefore keeps all three while newer
                // ones push it down: at 50000 seconds the latest is 43200 and the one before it
                // 21600.
                const qint64 t = Published(r.Now, n);
                const QString id = QString::number(t);
                const QString title = u"Matchday story: "_s + Names::Place(Hash({s->Options().Seed, uint64_t(t)}));
                // The summary is HTML carried as text, so its markup is escaped as a whole,
                // including the origin inside it.
                xml += u"<entry><id>urn:qorvalynx:editorial:"_s + id + u"</id><title>"_s + Escape(title)
                    + u"</title><link rel=\"alternate\" href=\""_s + Escape(r.Origin) + u"/editorial/"_s + id
                    + u"\"/><updated>"_s + Iso(t) + u"</updated><published>"_s + Iso(t) + u"</published>"
                    "<summary type=\"html\">"_s
                    + Escape(u"<p><img src=\""_s + r.Origin + u"/images/story-"_s + id
                             + u"-300x200.jpg\"/>A look back at the day.</p>"_s)
                    + u"</summary><category term=\""_s + QLatin1String(tags[n % 6]) + u"\"/></entry>"_s;
            }
        }
        xml += u"</feed>\n"_s;
        return Feed(xml, "application/atom+xml; charset=utf-8");
    });

    // Finds or creates the profile of the device or its account, notes the push channel and merges
    // the lists that were sent. Registering again is the way a device updates any of these.
    server.AddRoute("POST", u"/app/register"_s, [state, s](const SampleRequest& r) {
        const auto body = ParseBody(r.Body);
        // A body that could not be parsed leaves the uuid empty, so past the check below the body
        // is known to be there.
        const QString uuid = body ? Text(*body, "uuid") : QString();
        if (uuid.isEmpty())
            return SampleReply::Error(400, u"A device registration needs a uuid."_s);
        // A signed-in device shares its profile with the other devices of the account.
        QString owner = uuid;
        auto provider = body->find("provider");
        // With a provider the owner is the account's type and token instead of the uuid. Two
        // devices that send the same pair get the same hash and so the same profile.
        if (provider != body->end() && provider->is_object())
            owner = Text(*provider, "type") + u':' + Text(*provider, "accessToken");
        const QString id = u"p"_s + HexId({s->Options().Seed, TextSeed(owner)});
        // Only channels on this machine are kept: the service pushes nowhere else.
        const QUrl channel(Text(*body, "registrationId"));
        // QHostAddress reads literal addresses and resolves no names, so a channel given by host
        // name is not kept. The registration itself still succeeds without a channel.
        if (channel.scheme() == u"http"_s && QHostAddress(channel.host()).isLoopback()) {
            state->PushChannels.insert(channel.toString());
            const auto muteUntil = body->find("muteUntil");
            // A missing or non-integer end is stored as 0, so registering without one lifts an
            // earlier muting of that channel.
            state->MutedUntil.insert(channel.toString(), muteUntil != body->end() && muteUntil->is_number_integer() ? muteUntil->get<qint64>() : 0);
        }
        // Creates the profile at its first registration and finds it again later, with its devices
        // and lists intact.
        Profile& profile = state->Profiles[id];
        profile.Id = id;
        // The latest registration wins: a device that signs in is moved on to the account's
        // profile, and its sync requests then read that one.
        state->DeviceProfiles.insert(uuid, id);
        if (!profile.Devices.contains(uuid))
            profile.Devices.append(uuid);
        // A key absent from the body leaves the stored list alone, a null replaces it with no
        // list, and an array replaces it with its numbers. A device can thus send just the lists
        // that changed.
        for (const char* key : SyncLists) {
            auto it = body->find(key);
            if (it != body->end())
                profile.Lists[QLatin1String(key)] = IntList(*it);
        }
        return SampleReply::Json(ProfileJson(profile));
    });

    // Development: pushes the body to every registered device ("?type=toast|tile|badge|raw"; a
    // raw "<sync>" asks a signed-in device to take its favourites over). Only a caller that shows
    // the token the service printed at start ("X-Push-Token") may push: any local program or web
    // page could reach this port. A device that muted its notifications gets no toasts until its
    // muting ends (by the service's clock).
    server.AddRoute("POST", u"//dev/push"_s, [state, s](const SampleRequest& r) {
        const QByteArray given = r.Headers.value("x-push-token");
        const QByteArray expected = s->PushToken().toLatin1();
        // Compared in full, whatever the first difference.
        bool same = given.size() == expected.size();
        // Runs over the expected token's length whatever was given; the size test before the index
        // keeps a shorter one from being read past its end.
        for (qsizetype i = 0; i < expected.size(); ++i)
            same &= i < given.size() && given[i] == expected[i];
        if (!same)
            return SampleReply::Error(403, u"The push token is missing or wrong."_s);
        const QByteArray type = r.Query.queryItemValue(u"type"_s).toLatin1();
        // A request without a type arrives as empty text and is refused here too.
        if (type != "toast" && type != "tile" && type != "badge" && type != "raw")
            return SampleReply::Error(400, u"type must be toast, tile, badge or raw."_s);
        int posted = 0;
        for (const QString& channel : state->PushChannels) {
            // Muting holds back toasts; tiles, badges and raw messages still go out. An end equal
            // to the present time counts as over, and a stored 0 mutes nothing.
            if (type == "toast" && state->MutedUntil.value(channel) > r.Now)
                continue;
            PostToPushChannel(channel, type, r.Body);
            ++posted;
        }
        // With three channels and one of them muted, a toast answers 3 channels and 2 posted.
        // Posted counts the requests started, not those that arrived.
        return SampleReply::Json(Json{{"channels", state->PushChannels.size()}, {"posted", posted}});
    });

    server.AddRoute("POST", u"/app/feedback"_s, [state, s](const SampleRequest& r) {
        const auto body = ParseBody(r.Body);
        const QString uuid = body ? Text(*body, "uuid") : QString();
        // The uuid is tested first: it is empty when there is no body, and the second half, which
        // reads the body, is then skipped.
        if (uuid.isEmpty() || Text(*body, "feedback").trimmed().isEmpty())
            return SampleReply::Error(400, u"Feedback needs a uuid and a text."_s);
        // Built for the answer and not stored, so feedback does not register a device. The id is
        // formed as for a device registered without a provider, so it is the same one.
        Profile profile;
        profile.Id = u"p"_s + HexId({s->Options().Seed, TextSeed(uuid)});
        profile.Devices = {uuid};
        return SampleReply::Json(ProfileJson(profile));
    });

    server.AddRoute("POST", u"/auth/v1/login"_s, [state, s](const SampleRequest& r) {
        const auto body = ParseBody(r.Body);
        if (!body)
            return SampleReply::Error(400, u"The body is not a JSON object."_s);
        const QString email = Text(*body, "email");
        const QString password = Text(*body, "password");
        auto it = state->Accounts.constFind(email.toLower());
        // An unknown address and a wrong password get the same answer. The end test must come
        // first, as the iterator may not be read otherwise.
        if (it == state->Accounts.constEnd() || it->Password != password)
        {
            // The refusal has the same type as a successful login with just the message filled in,
            // so a client can read both alike.
            auto refused = std::make_shared<API::Model::AuthLoginResponse>();
            refused->Message = u"Wrong e-mail or password."_s;
            return SampleReply::Json(Write(refused), 401);
        }
        return SampleReply::Json(AccountJson(*it, s->Options().Seed));
    });

    // Checks the fields, collects what is wrong with them and creates the account when nothing is.
    // The reply to success is that of a login, so the new user is signed in without a second
    // request.
    server.AddRoute("POST", u"/auth/v1/register"_s, [state, s](const SampleRequest& r) {
        const auto body = ParseBody(r.Body);
        if (!body)
            return SampleReply::Error(400, u"The body is not a JSON object."_s);
        Account account{QString(), Text(*body, "fullName").trimmed(), Text(*body, "email").trimmed(),
                        Text(*body, "password")};
        QList<std::shared_ptr<API::Model::AuthRegisterPropertyError>> errors;
        // Adds to the list instead of returning, so one reply can name several fields at once.
        auto refuse = [&](const char* property, const char* message) {
            auto error = std::make_shared<API::Model::AuthRegisterPropertyError>();
            error->Property = QLatin1String(property);
            error->Message = QLatin1String(message);
            errors.append(error);
        };
        if (account.FullName.isEmpty())
            refuse("fullName", "Please enter your name.");
        const qsizetype at = account.Email.indexOf(u'@');
        // Catches a missing @ (index -1), one in front and one at the end. The check for a taken
        // address runs when this one passes, so the e-mail gets one message at most.
        if (at <= 0 || at == account.Email.size() - 1)
            refuse("email", "Please enter a valid e-mail address.");
        else if (state->Accounts.contains(account.Email.toLower()))
            refuse("email", "This e-mail address is already registered.");
        // The password is taken as typed, unlike the trimmed name and e-mail, so spaces count
        // towards the six.
        if (account.Password.size() < 6)
            refuse("password", "The password needs at least 6 characters.");
        if (!errors.isEmpty())
            return SampleReply::Json(WriteList(errors), 422);
        // Derived from the lower-case address, so capitals make no difference to the id or to the
        // key below.
        account.Id = HexId({s->Options().Seed, TextSeed(account.Email.toLower()), 0xACC});
        state->Accounts.insert(account.Email.toLower(), account);
        return SampleReply::Json(AccountJson(account, s->Options().Seed));
    });

    server.AddRoute("POST", u"/event/{id}/vote"_s, [state, s](const SampleRequest& r) {
        const auto id = ParseId(r.Args[0]);
        // An id that is no number and one that names no match both end as not found.
        const auto match = id ? s->GetSchedule().Find(*id) : std::nullopt;
        if (!match)
            return SampleReply::NotFound();
        const auto body = ParseBody(r.Body);
        const QString uuid = body ? Text(*body, "uuid") : QString();
        const QString vote = body ? Text(*body, "vote") : QString();
        // Turns the vote into an index: 1 is 0, X in either case is 1, 2 is 2, and anything else
        // is -1, which is refused below.
        const int slot = vote == u"1" ? 0 : vote.compare(u"X"_s, Qt::CaseInsensitive) == 0 ? 1 : vote == u"2" ? 2 : -1;
        if (uuid.isEmpty() || slot < 0)
            return SampleReply::Error(400, u"A vote needs a uuid and one of 1, X, 2."_s);
        // One vote per device and match.
        if (!state->Voters.contains(r.Args[0] + u'/' + uuid)) {
            state->Voters.insert(r.Args[0] + u'/' + uuid);
            // The check above leaves 0 to 2, so the conversion to an unsigned index cannot wrap.
            s->RecordedVotes(match->Id)[size_t(slot)]++;
        }
        // The details are built after the count has gone up, so the answer includes this vote. A
        // repeated vote changes nothing and gets the present result, not an error.
        return SampleReply::Json(Write(s->Details(*match, r.Now)->Vote));
    });

    // The id must belong to a profile that has registered; a nickname does not create one.
    server.AddRoute("POST", u"/user/{id}/nickname"_s, [state](const SampleRequest& r) {
        if (!state->Profiles.contains(r.Args[0]))
            return SampleReply::NotFound();
        const auto body = ParseBody(r.Body);
        const QString nickname = body ? Text(*body, "nickname").trimmed() : QString();
        // The length is taken after trimming, so a name of blanks is refused as empty.
        if (nickname.isEmpty() || nickname.size() > 40)
            return SampleReply::Error(400, u"A nickname has 1 to 40 characters."_s);
        state->Nicknames.insert(r.Args[0], nickname);
        return SampleReply::Json(Json{{"id", r.Args[0].toStdString()}, {"nickname", nickname.toStdString()}});
    });

    server.AddRoute("GET", u"/user/{id}/profile"_s, [state](const SampleRequest& r) {
        auto it = state->Profiles.constFind(r.Args[0]);
        if (it == state->Profiles.constEnd())
            return SampleReply::NotFound();
        return SampleReply::Json(ProfileJson(*it));
    });

    // The copy a device takes over: asked for by the device's identifier (the profile it registered
    // with last), or by a profile id.
    server.AddRoute("GET", u"/user/{id}/sync"_s, [state](const SampleRequest& r) {
        auto it = state->Profiles.constFind(state->DeviceProfiles.value(r.Args[0], r.Args[0]));
        if (it == state->Profiles.constEnd())
            return SampleReply::NotFound();
        auto sync = std::make_shared<API::Model::UserSync>();
        sync->Id = it->Id;
        sync->DevicesToSync = it->Devices;
        // A list that was not sent comes back empty, while one sent as null is stored without a
        // value and is passed on that way, so the two remain distinct.
        auto list = [&](const char* key) { return it->Lists.value(QLatin1String(key), QList<int>()); };
        sync->Events = list("events");
        sync->Teams = list("teams");
        sync->PinnedLeagues = list("pinnedLeagues");
        sync->Leagues = list("leagues");
        sync->Players = list("players");
        sync->MutedEvents = list("mutedEvents");
        return SampleReply::Json(Write(sync));
    });
}

} // namespace Qorvalynx::SampleService
