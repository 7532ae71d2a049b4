/*
 * Answers HTTP requests from a seeded sample world by comparing them with a table of routes, and
 * can put a fault in place of a reply. The constructor fills the table, and where two routes fit,
 * the one registered first answers. A request enters at handleRequest, which may draw a fault;
 * otherwise Dispatch builds the reply without touching the network and Respond sends it. Faults
 * that need broken framing or a late answer bypass Qt's responder and write their own head to the
 * socket. Handlers and Date headers read the same replaceable clock.
 */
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
#include <QTcpSocket>
#include <QTimeZone>
#include <QTimer>

#include <sys/socket.h>

using namespace Qt::StringLiterals;

namespace Qorvalynx::SampleService {

// dump() throws when a string is not valid UTF-8; if that happens inside a handler, Dispatch turns
// it into a 500 reply.
SampleReply SampleReply::Json(const nlohmann::ordered_json& json, int status)
{
    SampleReply reply;
    reply.Status = status;
    reply.Body = QByteArray::fromStdString(json.dump());
    return reply;
}

SampleReply SampleReply::NotFound() { return Error(404, u"Not found"_s); }

// The code in the body repeats the HTTP status, so NotFound() gives status 404 with
// {"error":{"code":404,"message":"Not found"}}.
SampleReply SampleReply::Error(int status, const QString& message)
{
    nlohmann::ordered_json body = {{"error", {{"code", status}, {"message", message.toStdString()}}}};
    return Json(body, status);
}

// Members are initialised in the order of their declaration, so the header must keep _options
// before _world, _world before _schedule and _schedule before _records. The fault generator has
// its own stream derived from the seed, which makes the drawn faults repeatable.
SampleServer::SampleServer(SampleServerOptions options, QObject* parent)
    : QAbstractHttpServer(parent), _options(std::move(options)), _world(_options.Seed), _schedule(_world),
      _records(_schedule), _faultRandom(Hash({_options.Seed, 0xFA017}))
{
    // Four 32-bit words are 16 bytes and so 32 hex digits. They come from the system generator and
    // not from Seed, so two servers with the same seed still get different tokens.
    if (_options.PushToken.isEmpty()) {
        quint32 words[4];
        QRandomGenerator::system()->fillRange(words);
        _options.PushToken = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex());
    }
    // The order of these calls matters where templates overlap: a literal template must be
    // registered before one of the same length that has a placeholder in its place.
    AddAppEndpoints(*this);
    AddListEndpoints(*this);
    AddEventEndpoints(*this);
    AddCompetitionEndpoints(*this);
    AddTeamPlayerEndpoints(*this);
    AddRacingRankingEndpoints(*this);
    AddImageEndpoints(*this);
    AddFaultEndpoints(*this);
}

SampleServer::~SampleServer() = default;

quint16 SampleServer::Listen(quint16 port)
{
    // The port is kept because handleRequest builds the origin from it when a request has no Host
    // header.
    _port = listen(QHostAddress(QHostAddress::LocalHost), port);
    return _port;
}

qint64 SampleServer::Now() const
{
    return _options.Clock ? _options.Clock() : QDateTime::currentSecsSinceEpoch();
}

// Stores the template as segments: "/event/{id}/details" becomes mobile, v4, event, {id}, details,
// while "//dev/push" loses one slash and becomes dev, push.
void SampleServer::AddRoute(const QByteArray& method, const QString& pathTemplate, SampleHandler handler)
{
    const QString full = pathTemplate.startsWith(u"//") ? pathTemplate.mid(1)
                                                        : QLatin1String(BasePath) + pathTemplate;
    _routes.push_back({method, full.split(u'/', Qt::SkipEmptyParts), std::move(handler)});
}

// Tries the routes in order of registration. A known path with the wrong method ends in the same
// 404 as an unknown path, as the method is part of the match.
SampleReply SampleServer::Dispatch(const QByteArray& method, const QString& encodedPath, const QByteArray& body,
                                   const QString& origin, const QUrlQuery& query,
                                   const QHash<QByteArray, QByteArray>& headers) const
{
    // Split the encoded path first, so that an encoded "/" stays inside its segment.
    QStringList segments = encodedPath.split(u'/', Qt::SkipEmptyParts);
    // A service whose names carry markup finds them by what it calls them.
    const bool markup = _options.Faults.Markup();
    for (auto& s : segments) {
        s = QUrl::fromPercentEncoding(s.toUtf8());
        if (markup)
            s = RemoveMarkup(s);
    }
    for (const auto& route : _routes) {
        // Equal counts make the index below valid for both lists, and mean that a placeholder
        // takes exactly one segment. Doubled and trailing slashes make no difference, because
        // empty parts were dropped on both sides.
        if (route.Segments.size() != segments.size() || route.Method != method)
            continue;
        // A new request for each route, so that arguments gathered before a later segment failed
        // do not reach the next route's handler.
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
        // Read once per request, so that what a handler derives from it belongs to one moment;
        // Respond reads the clock again for the Date header.
        request.Now = Now();
        SampleReply reply;
        try {
            reply = route.Handler(request);
        } catch (const std::exception& e) {
            reply = SampleReply::Error(500, QString::fromUtf8(e.what()));
        }
        // Added after the handler has run, so the 500 reply made from an exception carries it too,
        // but the 404 for an unmatched path does not.
        if (markup)
            reply.Body = AddMarkup(reply.Body, reply.ContentType);
        return reply;
    }
    return SampleReply::NotFound();
}

std::shared_ptr<API::Model::EventDetails> SampleServer::Details(const MatchInfo& match, qint64 now) const
{
    auto details = _records.EventDetails(match, now);
    // constFind leaves the table as it is for a match without votes, where RecordedVotes would
    // insert an entry.
    auto it = _votes.constFind(match.Id);
    if (it != _votes.constEnd() && details->Vote) {
        auto& v = *details->Vote;
        v.Vote1 = v.Vote1.value_or(0) + (*it)[0];
        v.VoteX = v.VoteX.value_or(0) + (*it)[1];
        v.Vote2 = v.Vote2.value_or(0) + (*it)[2];
        // At least 1, so that the division is defined when nobody has voted. The percentages are
        // cut to whole numbers and may add up to less than 100: votes of 1, 1 and 1 give 33% each.
        const double total = std::max(1, *v.Vote1 + *v.VoteX + *v.Vote2);
        v.Vote1Percentage = QString::number(int(*v.Vote1 * 100 / total)) + u"%"_s;
        v.VoteXPercentage = QString::number(int(*v.VoteX * 100 / total)) + u"%"_s;
        v.Vote2Percentage = QString::number(int(*v.Vote2 * 100 / total)) + u"%"_s;
    }
    return details;
}

// The C locale keeps day and month names English whatever the system language. Zero gives "Thu, 01
// Jan 1970 00:00:00 GMT".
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
    // Header names are case-insensitive in HTTP, so handlers look them up in lower case. Of a
    // repeated header the last value stays.
    QHash<QByteArray, QByteArray> headers;
    for (const auto& [name, value] : request.headers())
        headers.insert(name.toLower(), value);
    // Must stay encoded, as Dispatch splits it before decoding.
    const QString path = url.path(QUrl::FullyEncoded);
    // Runs the handler only when called, so a fault that doesn't call it leaves the request
    // without effect. It captures locals by reference and must not be kept beyond this call.
    auto dispatch = [&] { return Dispatch(method, path, request.body(), u"http://"_s + host, QUrlQuery(url), headers); };
    // The development endpoints stay reachable whatever faults are on, so that they can be switched off.
    if (!path.startsWith(u"/dev/"_s)) {
        if (const auto fault = NextFault()) {
            ServeFault(*fault, request, socket, dispatch);
            return true;
        }
    }
    Respond(request, socket, dispatch());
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
    if (_replyObserver)
        _replyObserver(reply.Body);
}

// One draw decides whether there is a fault, a second one which. With no modes or no share the
// function returns before drawing, so such requests do not advance the generator.
std::optional<FaultMode> SampleServer::NextFault()
{
    const FaultSettings& faults = _options.Faults;
    const QList<FaultMode> modes = faults.DrawnModes();
    if (modes.isEmpty() || faults.Share <= 0 || !_faultRandom.Chance(faults.Share))
        return std::nullopt;
    return modes[_faultRandom.Below(int(modes.size()))];
}

void SampleServer::ServeFault(FaultMode mode, const QHttpServerRequest& request, QTcpSocket* socket,
                              const std::function<SampleReply()>& dispatch)
{
    ++_faultsServed;
    switch (mode) {
    case FaultMode::ServerError:
        Respond(request, socket, SampleReply::Error(500, u"Internal server error (injected fault)."_s));
        return;
    case FaultMode::Unavailable:
        Respond(request, socket, SampleReply::Error(503, u"Service unavailable (injected fault)."_s));
        return;
    case FaultMode::Reset: {
        // Closing with a zero linger time sends a reset instead of an orderly close.
        const linger reset{1, 0};
        ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        // Comes after the option is set, since abort() closes the socket at once and drops unsent
        // data.
        socket->abort();
        return;
    }
    case FaultMode::Truncate: {
        const SampleReply reply = dispatch();
        SampleReply cut = reply;
        cut.Body = reply.Body.left(reply.Body.size() / 2);
        // Announces the full length but sends half: a body of 1000 bytes goes out as 500 under
        // "Content-Length: 1000". An empty body announces 2, so that it falls short as well.
        WriteRaw(socket, cut, reply.Body.size() > 0 ? reply.Body.size() : 2);
        return;
    }
    case FaultMode::Garble: {
        SampleReply reply = dispatch();
        // A success status makes the client read the damaged body instead of stopping at an error
        // status.
        reply.Status = 200;
        reply.Body = GarbleBody(reply.Body, _faultRandom.Next());
        Respond(request, socket, reply);
        return;
    }
    case FaultMode::Html: {
        // The status stays at its default of 200, so only the content type and the body show that
        // this is not the expected reply.
        SampleReply page;
        page.Body = FaultHtmlPage();
        page.ContentType = "text/html; charset=utf-8";
        Respond(request, socket, page);
        return;
    }
    case FaultMode::Delay: {
        const SampleReply reply = dispatch();
        // The reply is made now and copied into the timer, as dispatch is no longer valid later.
        // With the socket as context the timer is dropped if the socket is destroyed first.
        QTimer::singleShot(std::chrono::seconds(_options.Faults.DelaySeconds), socket,
                           [this, socket, reply] { WriteRaw(socket, reply, reply.Body.size()); });
        return;
    }
    case FaultMode::Huge:
        StreamHuge(socket, _options.Faults.HugeBytes);
        return;
    case FaultMode::Markup:
        // Never drawn: it is in every reply Dispatch makes.
        Respond(request, socket, dispatch());
        return;
    }
}

QByteArray SampleServer::RawHead(const SampleReply& reply, std::optional<qint64> contentLength) const
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.Status) + " Fault\r\n";
    head += "Date: " + HttpDate(Now()) + "\r\n";
    head += "Content-Type: " + reply.ContentType + "\r\n";
    if (contentLength)
        head += "Content-Length: " + QByteArray::number(*contentLength) + "\r\n";
    head += "Cache-Control: no-cache\r\nConnection: close\r\n\r\n";
    return head;
}

void SampleServer::WriteRaw(QTcpSocket* socket, const SampleReply& reply, std::optional<qint64> contentLength)
{
    // The client may have hung up while a delayed reply was waiting.
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    socket->write(RawHead(reply, contentLength) + reply.Body);
    socket->disconnectFromHost();
}

void SampleServer::StreamHuge(QTcpSocket* socket, qint64 total)
{
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    // Each number with its comma takes 11 bytes, so the piece ends at 262152 bytes, the first
    // multiple of 11 not below 256 * 1024, and pieces join without splitting a number.
    static const QByteArray Piece = [] {
        QByteArray piece;
        while (piece.size() < 256 * 1024)
            piece += "1234567890,";
        return piece;
    }();
    socket->write(RawHead(SampleReply(), std::nullopt) + '[');
    // The body is queued a megabyte at a time as the network takes it, and the connection closed
    // once all of it is sent; a client that hangs up early stops it.
    auto queued = std::make_shared<qint64>(1);
    // The count starts at 1 for the '[' already written and is shared, because the lambda is
    // copied into the connection below. The last piece is cut to fit and its last byte becomes
    // ']': a total of 100 gives '[', 99 bytes of numbers, the final comma replaced.
    auto pump = [socket, queued, total] {
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
        while (*queued < total && socket->bytesToWrite() < 1024 * 1024) {
            QByteArray piece = Piece.left(std::min<qint64>(Piece.size(), total - *queued));
            if (*queued + piece.size() >= total)
                piece[piece.size() - 1] = ']';
            const qint64 written = socket->write(piece);
            if (written <= 0)
                return;
            *queued += written;
        }
        // Closes only when the buffer is empty; until then bytesWritten calls this again.
        if (*queued >= total && socket->bytesToWrite() == 0)
            socket->disconnectFromHost();
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, [this, pump](qint64 written) {
        _hugeBytesSent += written;
        pump();
    });
    pump();
}

} // namespace Qorvalynx::SampleService
