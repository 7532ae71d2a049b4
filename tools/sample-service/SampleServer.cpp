#include "SampleServer.h"

#include "api/model/EventDetails.h"
#include "api/model/Vote.h"

#include <QDateTime>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QLocale>
#include <QRandomGenerator>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace Qorvalynx::SampleService {

SampleReply SampleReply::Json(const nlohmann::ordered_json& json, int status)
{
    SampleReply reply;
    reply.Status = status;
    reply.Body = QByteArray::fromStdString(json.dump());
    return reply;
}

SampleReply SampleReply::NotFound() { return Error(404, u"Not found"_s); }

SampleReply SampleReply::Error(int status, const QString& message)
{
    nlohmann::ordered_json body = {{"error", {{"code", status}, {"message", message.toStdString()}}}};
    return Json(body, status);
}

SampleServer::SampleServer(SampleServerOptions options, QObject* parent)
    : QAbstractHttpServer(parent), _options(std::move(options)), _world(_options.Seed), _schedule(_world),
      _records(_schedule)
{
    if (_options.PushToken.isEmpty()) {
        quint32 words[4];
        QRandomGenerator::system()->fillRange(words);
        _options.PushToken = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex());
    }
    AddAppEndpoints(*this);
    AddListEndpoints(*this);
    AddEventEndpoints(*this);
    AddCompetitionEndpoints(*this);
    AddTeamPlayerEndpoints(*this);
    AddRacingRankingEndpoints(*this);
    AddImageEndpoints(*this);
}

SampleServer::~SampleServer() = default;

quint16 SampleServer::Listen(quint16 port)
{
    _port = listen(QHostAddress(QHostAddress::LocalHost), port);
    return _port;
}

qint64 SampleServer::Now() const
{
    return _options.Clock ? _options.Clock() : QDateTime::currentSecsSinceEpoch();
}

void SampleServer::AddRoute(const QByteArray& method, const QString& pathTemplate, SampleHandler handler)
{
    const QString full = pathTemplate.startsWith(u"//") ? pathTemplate.mid(1)
                                                        : QLatin1String(BasePath) + pathTemplate;
    _routes.push_back({method, full.split(u'/', Qt::SkipEmptyParts), std::move(handler)});
}

SampleReply SampleServer::Dispatch(const QByteArray& method, const QString& encodedPath, const QByteArray& body,
                                   const QString& origin, const QUrlQuery& query,
                                   const QHash<QByteArray, QByteArray>& headers) const
{
    // Split the encoded path first, so that an encoded "/" stays inside its segment.
    QStringList segments = encodedPath.split(u'/', Qt::SkipEmptyParts);
    for (auto& s : segments)
        s = QUrl::fromPercentEncoding(s.toUtf8());
    for (const auto& route : _routes) {
        if (route.Segments.size() != segments.size() || route.Method != method)
            continue;
        SampleRequest request;
        bool match = true;
        for (qsizetype i = 0; i < segments.size() && match; ++i) {
            const QString& t = route.Segments[i];
            if (t.startsWith(u'{') && t.endsWith(u'}'))
                request.Args.append(segments[i]);
            else
                match = t == segments[i];
        }
        if (!match)
            continue;
        request.Body = body;
        request.Origin = origin;
        request.Query = query;
        request.Headers = headers;
        request.Now = Now();
        try {
            return route.Handler(request);
        } catch (const std::exception& e) {
            return SampleReply::Error(500, QString::fromUtf8(e.what()));
        }
    }
    return SampleReply::NotFound();
}

std::shared_ptr<API::Model::EventDetails> SampleServer::Details(const MatchInfo& match, qint64 now) const
{
    auto details = _records.EventDetails(match, now);
    auto it = _votes.constFind(match.Id);
    if (it != _votes.constEnd() && details->Vote) {
        auto& v = *details->Vote;
        v.Vote1 = v.Vote1.value_or(0) + (*it)[0];
        v.VoteX = v.VoteX.value_or(0) + (*it)[1];
        v.Vote2 = v.Vote2.value_or(0) + (*it)[2];
        const double total = std::max(1, *v.Vote1 + *v.VoteX + *v.Vote2);
        v.Vote1Percentage = QString::number(int(*v.Vote1 * 100 / total)) + u"%"_s;
        v.VoteXPercentage = QString::number(int(*v.VoteX * 100 / total)) + u"%"_s;
        v.Vote2Percentage = QString::number(int(*v.Vote2 * 100 / total)) + u"%"_s;
    }
    return details;
}

QByteArray SampleServer::HttpDate(qint64 unixSeconds)
{
    const QDateTime t = QDateTime::fromSecsSinceEpoch(unixSeconds, Qt::UTC);
    return QLocale::c().toString(t, u"ddd, dd MMM yyyy hh:mm:ss 'GMT'"_s).toLatin1();
}

bool SampleServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    QByteArray method;
    switch (request.method()) {
    case QHttpServerRequest::Method::Get: method = "GET"; break;
    case QHttpServerRequest::Method::Post: method = "POST"; break;
    case QHttpServerRequest::Method::Put: method = "PUT"; break;
    default: method = "OTHER"; break;
    }
    QString host = QString::fromLatin1(request.value("Host"));
    if (host.isEmpty())
        host = u"127.0.0.1:"_s + QString::number(_port);
    const QUrl url = request.url();
    QHash<QByteArray, QByteArray> headers;
    for (const auto& [name, value] : request.headers())
        headers.insert(name.toLower(), value);
    const SampleReply reply = Dispatch(method, url.path(QUrl::FullyEncoded), request.body(), u"http://"_s + host,
                                       QUrlQuery(url), headers);
    Respond(request, socket, reply);
    return true;
}

void SampleServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    Respond(request, socket, SampleReply::NotFound());
}

void SampleServer::Respond(const QHttpServerRequest& request, QTcpSocket* socket, const SampleReply& reply)
{
    QHttpServerResponse response(reply.ContentType, reply.Body,
                                 static_cast<QHttpServerResponder::StatusCode>(reply.Status));
    response.addHeader("Date", HttpDate(Now()));
    response.addHeader("Cache-Control", "no-cache");
    response.write(makeResponder(request, socket));
}

} // namespace Qorvalynx::SampleService
