/*
 * Serves the client's endpoints from SampleData through a single handler on a QHttpServer. Listen
 * installs that handler, which passes each request to Handle; Handle splits the path into segments
 * and leaves the choice of endpoint to Get or Post, which compare segments by count and text.
 * Votes are the state that requests change: Post counts them and the event details in Get read
 * them back. The feed links carry the port that Listen stored, so they are usable only after it
 * has succeeded. Live states and Date headers follow the clock of the data.
 */
#include "SampleService.h"

#include "api/json/JsonRecord.h"
#include "api/model/AuthLoginResponse.h"
#include "api/model/AuthRegisterPropertyError.h"
#include "api/model/CategoryList.h"
#include "api/model/DefaultTournament.h"
#include "api/model/EventDetails.h"
#include "api/model/Info.h"
#include "api/model/NewsRSS.h"
#include "api/model/RSS.h"
#include "api/model/SSL.h"
#include "api/model/UserProfile.h"
#include "api/model/Vote.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QLocale>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;
using Qorvalynx::API::JsonRecord::Write;

namespace Qorvalynx::SampleService {

namespace {

// The content type keeps its default. dump() throws on text that is not valid UTF-8, which the
// handler in Listen answers with 500.
SampleReply Json(const ordered_json& json, int status = 200) { return {status, QByteArray::fromStdString(json.dump())}; }
SampleReply NotFound() { return Json(ordered_json{{"error", {{"code", 404}, {"message", "Not Found"}}}}, 404); }
// Callers pass the name of the refused part, such as "date", or a short sentence.
SampleReply BadRequest(const char* message) { return Json(ordered_json{{"error", {{"code", 400}, {"message", message}}}}, 400); }

// Empty text, trailing characters and values outside the range of int all give no number: "12" is
// 12, "12a" is nothing.
std::optional<int> Number(const QString& text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? std::optional(v) : std::nullopt;
}

// A missing key and a value that is not a string both give an empty text, so callers need only one
// check. contains() must come before the lookup, as operator[] on a const object requires the key
// to exist.
QString Text(const ordered_json& body, const char* key)
{
    if (!body.is_object() || !body.contains(key) || !body[key].is_string())
        return QString();
    return QString::fromStdString(body[key].get<std::string>());
}

// Converts to UTC first because the "GMT" is literal text: 14:00 at an offset of +02:00 is written
// as 12:00:00 GMT. The C locale keeps the names English.
QByteArray HttpDate(const QDateTime& t)
{
    return QLocale::c().toString(t.toUTC(), u"ddd, dd MMM yyyy HH:mm:ss 'GMT'"_s).toLatin1();
}

// Items are dereferenced, so the list must not hold null. An empty list is written as [] and not
// as null.
template <class R>
ordered_json Array(const QList<std::shared_ptr<R>>& items)
{
    auto array = ordered_json::array();
    for (const auto& item : items)
        array.push_back(Write(*item));
    return array;
}

} // namespace

// The data must not be null, as requests dereference them without a check.
SampleService::SampleService(QObject* parent, std::shared_ptr<SampleData> data) : QObject(parent), _data(std::move(data)) { }

SampleService::~SampleService() = default;

quint16 SampleService::Listen(quint16 port)
{
    // A second call replaces the server, and destroying the old one ends its listening.
    _server = std::make_unique<QHttpServer>();
    // No routes are registered on the server, so every request ends up in this handler and Handle
    // alone decides what exists.
    _server->setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        QByteArray method;
        switch (request.method()) {
        case QHttpServerRequest::Method::Get: method = "GET"; break;
        case QHttpServerRequest::Method::Post: method = "POST"; break;
        case QHttpServerRequest::Method::Put: method = "PUT"; break;
        default: method = "OTHER"; break;
        }
        SampleReply reply;
        try {
            reply = Handle(method, request.url().path(QUrl::FullyEncoded), request.body());
        } catch (const std::exception&) {
            // The text of the exception is not passed on to the client; the body holds only the
            // code.
            reply = Json(ordered_json{{"error", {{"code", 500}}}}, 500);
        }
        const QByteArray date = HttpDate(_data->Now());
        responder.write(reply.Body, {{"Content-Type", reply.ContentType}, {"Date", date}, {"Cache-Control", "no-cache"}},
                        QHttpServerResponder::StatusCode(reply.Status));
    });
    // With port 0 the system picks a free one, so the value returned here is the one to use, both
    // by the caller and in AppInfo.
    _port = _server->listen(QHostAddress::LocalHost, port);
    return _port;
}

// Feeds are tested first because they lie outside the API prefix. Below the prefix a method other
// than GET and POST gets 405; elsewhere the reply is 404 whatever the method.
SampleReply SampleService::Handle(const QByteArray& method, const QString& path, const QByteArray& body)
{
    static const QString prefix = u"/mobile/v4/"_s;
    // Every path below "/feeds/" gets the same feed with one item, which covers both addresses
    // that AppInfo gives out.
    if (path.startsWith(u"/feeds/"_s) && method == "GET") {
        const QString now = QString::fromLatin1(HttpDate(_data->Now()));
        const QString item = u"<item><title>Sample news</title><link>https://www.qorvalynx.example/news/1</link><pubDate>"_s + now
            + u"</pubDate><description>Synthetic news of the sample service.</description></item>"_s;
        return {200, (u"<?xml version=\"1.0\" encoding=\"utf-8\"?><rss version=\"2.0\"><channel><title>Sample</title>"_s + item
                      + u"</channel></rss>"_s).toUtf8(), "application/rss+xml; charset=utf-8"};
    }
    if (!path.startsWith(prefix))
        return NotFound();
    // Split before decoding, so that an encoded slash stays within its segment. Empty parts are
    // kept: "list/live/football/" has four segments, fits no endpoint and gets 404.
    QStringList segments;
    for (const QString& part : path.mid(prefix.size()).split(u'/'))
        segments.append(QUrl::fromPercentEncoding(part.toUtf8()));
    if (method == "GET")
        return Get(segments);
    if (method == "POST")
        return Post(segments, body);
    return Json(ordered_json{{"error", {{"code", 405}}}}, 405);
}

QByteArray SampleService::AppInfo() const
{
    API::Model::Info info;
    info.SSL = std::make_shared<API::Model::SSL>();
    info.SSL->Important = true;
    info.SSL->Normal = true;
    // Built at each call, because the port is known only once Listen has run.
    const QString base = u"http://127.0.0.1:"_s + QString::number(_port);
    info.RSS = std::make_shared<API::Model::RSS>();
    info.RSS->Url = base + u"/feeds/app.xml"_s;
    // One hour before the data's present time, so it moves along with the clock.
    info.RSS->LastPublished = _data->Now().toSecsSinceEpoch() - 3600;
    info.NewsRSS = std::make_shared<API::Model::NewsRSS>();
    info.NewsRSS->Url = base + u"/feeds/editorial.xml"_s;
    info.NewsRSS->ExcludeTags = QList<QString>{u"video"_s};
    info.Messages = QList<std::shared_ptr<API::Model::InfoMessage>>{};
    info.Notifications = QList<std::shared_ptr<API::Model::InfoNotification>>{};
    info.MCCLastUpdate = API::JsonMap<qint64>();
    return QByteArray::fromStdString(Write(info).dump());
}

// Each branch checks the number of segments before it reads them, so the indexes below stay within
// the list. Whatever fits no branch gets 404.
SampleReply SampleService::Get(const QStringList& s)
{
    const auto& data = *_data;
    // Taken from the data's clock, so that a replaced clock also moves the day that "live" and
    // "popular" show.
    const QDate today = data.Now().date();
    // Text in another format gives an invalid date, which the callers must test before using it.
    auto dayOf = [&](const QString& text) { return QDate::fromString(text, u"yyyy-MM-dd"_s); };
    const qsizetype n = s.size();

    // Only the first two of the five segments are compared; the other three may hold anything.
    if (n == 5 && s[0] == u"app"_s && s[1] == u"info"_s)
        return {200, AppInfo()};
    if (n >= 2 && s[0] == u"list"_s) {
        const QString& kind = s[1];
        // The fourth segment must be there but is not read.
        if (kind == u"sports"_s && n == 4) {
            const QDate day = dayOf(s[2]);
            if (!day.isValid())
                return BadRequest("date");
            auto object = ordered_json::object();
            const auto sports = SampleData::Sports();
            for (int i = 0; i < sports.size(); ++i) {
                // Counts go into a new record, as those from Sports() are shared and must not
                // collect the totals of one request. The Id is the index plus one, so the first
                // sport has 1.
                API::Model::Sport sport(sports[i]->Slug, sports[i]->Name());
                sport.Id = i + 1;
                for (const auto& f : data.Fixtures(i, day)) {
                    ++sport.Total;
                    sport.Live += data.Event(f)->IsLive() ? 1 : 0;
                }
                object[sport.Slug.toStdString()] = Write(sport);
            }
            return Json(object);
        }
        // default-tournaments carries a number here and not a slug, so a failed lookup may be
        // rejected only after that branch.
        const int sport = n >= 3 ? SampleData::SportIndex(s[2]) : -1;
        if (kind == u"default-tournaments"_s && n == 3) {
            const auto mcc = Number(s[2]);
            auto array = ordered_json::array();
            // Without a valid number the loop does not run and the reply is an empty array, not an
            // error. Categories are the outer loop, so the first category of each sport comes
            // before any second one.
            for (int c = 0; c < SampleData::CategoriesPerSport && mcc; ++c) {
                // The bound must agree with the number of sports in SampleData.
                for (int sp = 0; sp < 17; ++sp) {
                    auto category = data.Category(sp, c);
                    if (category->Mcc->contains(*mcc)) {
                        API::Model::DefaultTournament d;
                        // The first tournament of a matching category serves as its default.
                        d.TournamentId = data.Tournament(sp, c, 0)->Id;
                        d.CategoryId = category->Id;
                        array.push_back(Write(d));
                    }
                }
            }
            return Json(array);
        }
        if (sport < 0)
            return NotFound();
        if (kind == u"live"_s && n == 3) {
            QList<Fixture> live;
            for (const auto& f : data.Fixtures(sport, today)) {
                if (data.Event(f)->IsLive())
                    live.append(f);
            }
            return Json(Write(*data.List(sport, live)));
        }
        if (kind == u"popular"_s && n == 3) {
            QList<Fixture> popular;
            for (const auto& f : data.Fixtures(sport, today)) {
                // Popular means the first category of the sport; nothing is ranked.
                if (f.CategoryIndex == 0)
                    popular.append(f);
            }
            return Json(Write(*data.List(sport, popular)));
        }
        if (kind == u"scheduled"_s && n == 5) {
            const auto categoryId = Number(s[3]);
            const QDate day = dayOf(s[4]);
            if (!categoryId || !day.isValid())
                return BadRequest("category or date");
            QList<Fixture> fixtures;
            for (const auto& f : data.Fixtures(sport, day)) {
                // Compares ids, not indexes, since the client sends the id. An id that belongs to
                // no category of this sport gives a list without matches, not a 404.
                if (data.Category(sport, f.CategoryIndex)->Id == *categoryId)
                    fixtures.append(f);
            }
            return Json(Write(*data.List(sport, fixtures)));
        }
        if (kind == u"categories"_s && n == 5) {
            const QDate day = dayOf(s[3]);
            if (!day.isValid())
                return BadRequest("date");
            const auto fixtures = data.Fixtures(sport, day);
            auto array = ordered_json::array();
            // Goes through the categories and not the fixtures, so that one without matches on
            // that day is listed too.
            for (int c = 0; c < SampleData::CategoriesPerSport; ++c) {
                auto category = data.Category(sport, c);
                for (const auto& f : fixtures) {
                    if (f.CategoryIndex != c)
                        continue;
                    ++category->TotalEvents;
                    category->LiveEvents += data.Event(f)->IsLive() ? 1 : 0;
                }
                array.push_back(Write(*category));
            }
            return Json(array);
        }
        if (kind == u"eventdates"_s && n == 5) {
            const QDate day = dayOf(s[3]);
            if (!day.isValid())
                return BadRequest("date");
            auto object = ordered_json::object();
            // Seven days with the requested one in the middle: the 10th covers the 7th to the
            // 13th. Each date maps to a pair of total and live matches, so [40, 3] means 40
            // matches of which 3 are live.
            for (int d = -3; d <= 3; ++d) {
                const QDate other = day.addDays(d);
                int total = 0, live = 0;
                for (const auto& f : data.Fixtures(sport, other)) {
                    ++total;
                    live += data.Event(f)->IsLive() ? 1 : 0;
                }
                object[other.toString(u"yyyy-MM-dd"_s).toStdString()] = ordered_json::array({total, live});
            }
            return Json(object);
        }
        return NotFound();
    }
    if (n == 3 && s[0] == u"event"_s) {
        const auto id = Number(s[1]);
        // A segment that is not a number skips the search and ends in the same 404 as an unknown
        // id.
        const auto fixture = id ? data.FindFixture(*id) : std::nullopt;
        if (!fixture)
            return NotFound();
        if (s[2] == u"details"_s) {
            API::Model::EventDetails details;
            // The match is wrapped in a list of one, which brings the tournament grouping along.
            details.Game = data.List(fixture->SportIndex, {*fixture});
            details.Vote = std::make_shared<API::Model::Vote>();
            // value() reads without inserting, so looking at a match does not create an entry for
            // it.
            const auto votes = _votes.value(*id, {0, 0, 0});
            details.Vote->Vote1 = votes[0];
            details.Vote->VoteX = votes[1];
            details.Vote->Vote2 = votes[2];
            // True as soon as the match has started, even while its list of incidents may still be
            // empty.
            details.HasIncidents = !data.Event(*fixture)->IsNotStarted();
            // Only the first tournament of each category reports standings.
            details.HasStandings = fixture->TournamentIndex == 0;
            return Json(Write(details));
        }
        if (s[2] == u"incidents"_s)
            return Json(Array(data.Incidents(*fixture)));
        return NotFound();
    }
    return NotFound();
}

SampleReply SampleService::Post(const QStringList& s, const QByteArray& body)
{
    // With exceptions switched off, broken JSON comes back as a discarded value. The body is
    // checked before the path, so a bad body sent to an unknown path gets 400, not 404.
    const ordered_json json = ordered_json::parse(body.toStdString(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return BadRequest("The body must be a JSON object.");
    const qsizetype n = s.size();
    // The id is the first 12 hex digits of the SHA-1 of the uuid, so a device gets the same id
    // each time without anything being stored.
    auto profileOf = [](const QString& uuid) {
        API::Model::UserProfile profile;
        profile.Id = QString::fromLatin1(QCryptographicHash::hash(uuid.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
        profile.DevicesToSync = QList<QString>{};
        return profile;
    };
    if (n == 2 && s[0] == u"app"_s && (s[1] == u"register"_s || s[1] == u"feedback"_s)) {
        const QString uuid = Text(json, "uuid");
        if (uuid.isEmpty())
            return BadRequest("uuid");
        return Json(Write(profileOf(uuid)));
    }
    if (n == 3 && s[0] == u"auth"_s && s[1] == u"v1"_s && s[2] == u"login"_s) {
        const QString email = Text(json, "email");
        // Both texts must match exactly, including upper and lower case.
        if (email == QLatin1StringView(TestAccountEmail) && Text(json, "password") == QLatin1StringView(TestAccountPassword)) {
            API::Model::AuthLoginResponse account;
            account.Id = u"1001"_s;
            account.Username = u"tester"_s;
            account.Email = email;
            account.FullName = u"Test Account"_s;
            account.Token = u"sample-token-1001"_s;
            return Json(Write(account));
        }
        API::Model::AuthLoginResponse refused;
        refused.Message = u"Wrong email or password."_s;
        return Json(Write(refused), 401);
    }
    // Gathers all errors before answering, so the client can mark every bad field at once. Nothing
    // is stored: the same data can be registered again, and login still knows only the test
    // account.
    if (n == 3 && s[0] == u"auth"_s && s[1] == u"v1"_s && s[2] == u"register"_s) {
        QList<std::shared_ptr<API::Model::AuthRegisterPropertyError>> errors;
        auto refuse = [&](const QString& property, const QString& message) {
            auto error = std::make_shared<API::Model::AuthRegisterPropertyError>();
            error->Property = property;
            error->Message = message;
            errors.append(error);
        };
        const QString email = Text(json, "email");
        static const QRegularExpression emailPattern(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s);
        if (!emailPattern.match(email).hasMatch())
            refuse(u"email"_s, u"Invalid email address."_s);
        else if (email == QLatin1StringView(TestAccountEmail))
            refuse(u"email"_s, u"Email already registered."_s);
        // A missing password reads as empty text and is refused here too; 7 characters fail and 8
        // pass.
        if (Text(json, "password").size() < 8)
            refuse(u"password"_s, u"Password must have at least 8 characters."_s);
        if (Text(json, "fullName").trimmed().isEmpty())
            refuse(u"fullName"_s, u"Full name is required."_s);
        if (!errors.isEmpty())
            return Json(Array(errors), 422);
        API::Model::AuthResponse account;
        account.Id = u"2001"_s;
        account.Email = email;
        account.FullName = Text(json, "fullName");
        account.Username = email.section(u'@', 0, 0);
        account.Token = u"sample-token-2001"_s;
        return Json(Write(account));
    }
    if (n == 3 && s[0] == u"event"_s && s[2] == u"vote"_s) {
        const auto id = Number(s[1]);
        if (!id || !_data->FindFixture(*id))
            return NotFound();
        const QString vote = Text(json, "vote");
        // Creates the entry at the first vote for a match. A value other than "1", "X" or "2" is
        // refused below without changing a count.
        auto& votes = _votes[*id];
        if (vote == u"1"_s)
            ++votes[0];
        else if (vote == u"X"_s)
            ++votes[1];
        else if (vote == u"2"_s)
            ++votes[2];
        else
            return BadRequest("vote");
        API::Model::Vote reply;
        reply.Vote1 = votes[0];
        reply.VoteX = votes[1];
        reply.Vote2 = votes[2];
        const int total = votes[0] + votes[1] + votes[2];
        // Integer division cuts the fraction, so the shares may add up to less than 100: votes of
        // 2, 0 and 1 give 66%, 0% and 33%.
        auto percent = [&](int v) -> QString { return QString::number(100 * v / std::max(total, 1)) + u'%'; };
        reply.Vote1Percentage = percent(votes[0]);
        reply.VoteXPercentage = percent(votes[1]);
        reply.Vote2Percentage = percent(votes[2]);
        return Json(Write(reply));
    }
    if (n == 3 && s[0] == u"user"_s && s[2] == u"nickname"_s) {
        const QString nickname = Text(json, "nickname");
        if (nickname.trimmed().isEmpty())
            return Json(ordered_json::array({{{"property", "nickname"}, {"message", "Nickname is required."}}}), 422);
        // Echoes the id from the path and the nickname as sent, without storing either.
        return Json(ordered_json{{"id", s[1].toStdString()}, {"nickname", nickname.toStdString()}});
    }
    return NotFound();
}

} // namespace Qorvalynx::SampleService
