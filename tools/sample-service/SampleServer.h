// The sample sports-data service: an HTTP server on the loopback interface that answers the client's
// endpoints under "/mobile/v4/" from the seeded sample world. Every reply carries a Date header taken
// from the service clock (which tests may replace), unknown paths and ids get 404.
#pragma once

#include "Faults.h"
#include "Random.h"
#include "Records.h"
#include "Schedule.h"
#include "World.h"

#include <QAbstractHttpServer>
#include <array>
#include <QHash>
#include <QStringList>
#include <QUrlQuery>
#include <functional>
#include <nlohmann/json.hpp>

namespace Qorvalynx::SampleService {

struct SampleServerOptions
{
    uint64_t Seed = 20260101;
    // The one account that "/auth/v1/login" accepts.
    QString LoginEmail = QStringLiteral("test@qorvalynx.test");
    QString LoginPassword = QStringLiteral("qorvalynx-test");
    // Unix seconds; the system clock when empty.
    std::function<qint64()> Clock;
    // Faults put into the replies from the start (none by default).
    FaultSettings Faults;
    // The token "POST /dev/push" requires in its "X-Push-Token" header; empty: a random one is made
    // when the server is built (PushToken() tells it).
    QString PushToken;
};

struct SampleRequest
{
    QStringList Args;   // the template's tokens, decoded, in order
    QByteArray Body;
    QString Origin;     // "http://host:port" as the client addressed the service
    QUrlQuery Query;
    QHash<QByteArray, QByteArray> Headers; // names in lower case
    qint64 Now = 0;
};

struct SampleReply
{
    int Status = 200;
    QByteArray Body;
    QByteArray ContentType = "application/json; charset=utf-8";

    static SampleReply Json(const nlohmann::ordered_json& json, int status = 200);
    static SampleReply NotFound();
    static SampleReply Error(int status, const QString& message);
};

using SampleHandler = std::function<SampleReply(const SampleRequest&)>;

class SampleServer : public QAbstractHttpServer
{
public:
    static constexpr auto BasePath = "/mobile/v4";

    explicit SampleServer(SampleServerOptions options = {}, QObject* parent = nullptr);
    ~SampleServer() override;

    // Listens on 127.0.0.1; port 0 takes a free one. Returns the port, or 0 on failure.
    quint16 Listen(quint16 port);
    quint16 Port() const { return _port; }

    void SetClock(std::function<qint64()> clock) { _options.Clock = std::move(clock); }
    qint64 Now() const;

    const SampleServerOptions& Options() const { return _options; }
    // The token the development push endpoint requires.
    const QString& PushToken() const { return _options.PushToken; }
    const World& GetWorld() const { return _world; }
    const Schedule& GetSchedule() const { return _schedule; }
    const Records& GetRecords() const { return _records; }

    // Adds an endpoint: method "GET" or "POST", a template below BasePath such as "/event/{id}/details"
    // (a template starting with "//" is taken from the root instead). The first match wins.
    void AddRoute(const QByteArray& method, const QString& pathTemplate, SampleHandler handler);

    // The reply for a request, without the network (used by the HTTP front and by tests).
    SampleReply Dispatch(const QByteArray& method, const QString& encodedPath, const QByteArray& body,
                         const QString& origin, const QUrlQuery& query,
                         const QHash<QByteArray, QByteArray>& headers = {}) const;

    // Fan votes sent to the service for a match: home, draw, away.
    std::array<int, 3>& RecordedVotes(int eventId) const { return _votes[eventId]; }

    // The details of a match with the votes sent to the service added.
    std::shared_ptr<API::Model::EventDetails> Details(const MatchInfo& match, qint64 now) const;

    // The Date header text of a moment.
    static QByteArray HttpDate(qint64 unixSeconds);

    // The faults put into replies from now on (see Faults.h); ClearFaults switches them off.
    void SetFaults(const FaultSettings& faults) { _options.Faults = faults; }
    void ClearFaults() { _options.Faults = FaultSettings(); }
    const FaultSettings& Faults() const { return _options.Faults; }
    // How many requests got a fault so far.
    int FaultsServed() const { return _faultsServed; }
    // Bytes of "huge" replies handed to the network so far (less than they hold when the client
    // hung up early).
    qint64 HugeBytesSent() const { return _hugeBytesSent; }

    // Sees the body of every reply the server writes to a client (not the injected faults): what
    // the service told its clients, for a test that checks where a client's texts came from.
    void SetReplyObserver(std::function<void(const QByteArray& body)> observer) { _replyObserver = std::move(observer); }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Route
    {
        QByteArray Method;
        QStringList Segments;
        SampleHandler Handler;
    };

    void Respond(const QHttpServerRequest& request, QTcpSocket* socket, const SampleReply& reply);
    // The fault for the next request, when it gets one.
    std::optional<FaultMode> NextFault();
    // Answers a request with a fault; the reply it would have had is made by dispatch.
    void ServeFault(FaultMode mode, const QHttpServerRequest& request, QTcpSocket* socket,
                    const std::function<SampleReply()>& dispatch);
    // Writes a reply straight to the socket and closes the connection once it is sent; without a
    // content length the body ends with the connection.
    void WriteRaw(QTcpSocket* socket, const SampleReply& reply, std::optional<qint64> contentLength);
    QByteArray RawHead(const SampleReply& reply, std::optional<qint64> contentLength) const;
    void StreamHuge(QTcpSocket* socket, qint64 total);

    SampleServerOptions _options;
    World _world;
    Schedule _schedule;
    Records _records;
    std::vector<Route> _routes;
    quint16 _port = 0;
    mutable QHash<int, std::array<int, 3>> _votes;
    std::function<void(const QByteArray&)> _replyObserver;
    Rng _faultRandom;
    int _faultsServed = 0;
    qint64 _hugeBytesSent = 0;
};

// Writes a record with its key table, or null.
template <class R>
nlohmann::ordered_json Write(const std::shared_ptr<R>& record);
// Writes a list of records as an array.
template <class R>
nlohmann::ordered_json WriteList(const QList<std::shared_ptr<R>>& records);

// The groups of endpoints, each registered by its own file.
void AddListEndpoints(SampleServer& server);
void AddEventEndpoints(SampleServer& server);
void AddAppEndpoints(SampleServer& server);
void AddCompetitionEndpoints(SampleServer& server);
void AddTeamPlayerEndpoints(SampleServer& server);
void AddRacingRankingEndpoints(SampleServer& server);
void AddImageEndpoints(SampleServer& server);
void AddFaultEndpoints(SampleServer& server);

} // namespace Qorvalynx::SampleService

#include "api/json/JsonRecord.h"

namespace Qorvalynx::SampleService {
template <class R>
nlohmann::ordered_json Write(const std::shared_ptr<R>& record)
{
    return ::Qorvalynx::API::JsonValueKind<std::shared_ptr<R>>::Write(record, {});
}
template <class R>
nlohmann::ordered_json WriteList(const QList<std::shared_ptr<R>>& records)
{
    auto array = nlohmann::ordered_json::array();
    for (const auto& r : records)
        array.push_back(Write(r));
    return array;
}
} // namespace Qorvalynx::SampleService
