#pragma once

#include "api/client/Hosts.h"
#include "api/client/IDataService.h"
#include "api/client/IHttpTransport.h"
#include "api/json/JsonValue.h"
#include "foundation/infrastructure/IClock.h"

#include <QHash>
#include <QMutex>

#include <nlohmann/json.hpp>

#include <atomic>
#include <functional>

namespace Qorvalynx::API {

// The client of the sports-data service: addresses from path templates, host and scheme, the three
// request routines, the server-time correction and the operations of the table.
class DataService final : public IDataService
{
    Q_OBJECT
public:
    static constexpr auto ParametersMismatchMessage =
        "The number of parameters does not match the url pattern or the parameters are invalid";
    static constexpr auto AppInfoUriPattern = "/app/info/{device}/{version}/{api}";
    static constexpr auto AppRegisterUriPattern = "/app/register";
    static constexpr auto AppFeedbackUriPattern = "/app/feedback";
    static constexpr auto AuthLoginUriPattern = "/auth/v1/login";
    static constexpr auto AuthRegisterUriPattern = "/auth/v1/register";
    static constexpr auto EventVoteUriPattern = "/event/{id}/vote";
    static constexpr auto UserNicknameUriPattern = "/user/{id}/nickname";
#define QORV_DS_PATTERN(Name, Pattern, Path, Result, Reader, Args) static constexpr auto Pattern = Path;
    QORV_DATA_SERVICE_GET_OPERATIONS(QORV_DS_PATTERN)
    QORV_DATA_SERVICE_STATUS_OPERATIONS(QORV_DS_PATTERN)
#undef QORV_DS_PATTERN
#define QORV_DS_ADDRESS_PATTERN(Name, Pattern, Path, Type, Args) static constexpr auto Pattern = Path;
    QORV_DATA_SERVICE_ADDRESS_BUILDERS(QORV_DS_ADDRESS_PATTERN)
#undef QORV_DS_ADDRESS_PATTERN
    static constexpr auto ChatUploadImageUriPattern = "/chat/upload-image";

    // hasInternetConnectionProfile: whether the device has an internet connection profile (the
    // application-information request moves to the next host only then).
    DataService(std::shared_ptr<IHttpTransport> transport, std::shared_ptr<Hosts> hosts,
                std::shared_ptr<Infrastructure::IClock> clock, std::function<bool()> hasInternetConnectionProfile);

    // The service of the application: the HttpHelper transport, the installed local settings, the
    // system clock and the platform's connectivity.
    static std::unique_ptr<DataService> Create();

    static QUrl WebUrl();
    QUrl BaseWebUrl() const override { return WebUrl(); }
#define QORV_DS_DECLARE_ADDRESS(Name, Pattern, Path, Type, Args) Type Name(QORV_DS_PARAMS(Args)) override;
    QORV_DATA_SERVICE_ADDRESS_BUILDERS(QORV_DS_DECLARE_ADDRESS)
#undef QORV_DS_DECLARE_ADDRESS
    QCoro::Task<std::shared_ptr<Chat::ChatImage>> PutChatUploadImageAsync(std::shared_ptr<QIODevice> imageStream) override;
    // The overloads of the interface that the table's overrides would hide.
    using IDataService::GetSearchPlayersAsync;
    using IDataService::GetSearchTeamsAsync;
    using IDataService::GetSearchTournamentsAsync;
    using IDataService::GetSearchUniqueTournamentsAsync;
    using IDataService::GetSearchSuggestAsync;
    using IDataService::GetEventPlayerStatisticsAsync;
    QDateTime UtcServerTime() const override;
    int UtcServerTimeCorrection() const override { return _utcServerTimeCorrection; }
    const Hosts& CurrentHosts() const { return *_hosts; }

    // The absolute address of a path template filled by position with the parameters, each
    // percent-encoded as one path segment. Both request classes (the important one: application
    // information, registration, feedback, login, account registration, vote; and the normal one) use
    // "https://" whatever the service's "ssl" flags say, which are kept but switch nothing off; only a
    // loopback host is reached over "http://".
    QUrl CreateUri(const QString& uriPattern, bool isImportant, const QStringList& parameters = {});
    QUrl CreateUri(const QString& uriPattern, const QStringList& parameters = {}) { return CreateUri(uriPattern, false, parameters); }
    // How many templates have been converted so far.
    qsizetype UriPatternCacheSize() const;

    template <class T>
    using Parser = T (*)(JsonReader);
    template <class T>
    using NodeParser = T (*)(const JsonNode&);

    // GET with up to 3 attempts: null without a reply; the headers and status go to the callbacks; a
    // Date header corrects the server time; the body goes to the parser (null when empty or malformed).
    template <class T>
    QCoro::Task<T> GetDataAsync(QUrl uri, Parser<T> parser, ResponseHeadersCallback responseHeadersCallback = {},
                                StatusCodeCallback statusCodeCallback = {})
    {
        auto response = co_await _transport->GetAsync(uri, 3);
        if (!response)
            co_return T();
        if (responseHeadersCallback)
            responseHeadersCallback(response->Headers);
        ApplyDateHeader(*response);
        if (statusCodeCallback)
            statusCodeCallback(response->StatusCode);
        if (!response->Content)
            co_return T();
        co_return co_await ReadAsync<T>(*response->Content, parser);
    }

    // POST of a JSON body with one attempt; requireSuccessStatus makes a reply without a 2xx status null.
    template <class T>
    QCoro::Task<T> PostDataAsync(QUrl uri, Parser<T> parser, std::optional<nlohmann::ordered_json> postData,
                                 ResponseHeadersCallback responseHeadersCallback = {}, StatusCodeCallback statusCodeCallback = {},
                                 bool requireSuccessStatus = false)
    {
        if (!postData)
            throw std::invalid_argument("Invalid post request. No post arguments specified.");
        const std::string text = postData->dump();
        if (text.empty())
            throw std::invalid_argument("No post data specified.");
        auto response = co_await _transport->PostAsync(uri, QString::fromStdString(text), 1);
        if (!response)
            co_return T();
        if (responseHeadersCallback)
            responseHeadersCallback(response->Headers);
        if (statusCodeCallback)
            statusCodeCallback(response->StatusCode);
        if (!response->Content || (requireSuccessStatus && !response->IsSuccessStatusCode()))
            co_return T();
        co_return co_await ReadAsync<T>(*response->Content, parser);
    }

    // PUT of a stream with one attempt; the reply is parsed into a token tree for the parser.
    template <class T>
    QCoro::Task<T> PutDataAsync(QUrl uri, NodeParser<T> parser, std::shared_ptr<QIODevice> putData,
                                ResponseHeadersCallback responseHeadersCallback = {}, StatusCodeCallback statusCodeCallback = {})
    {
        if (!putData)
            throw std::invalid_argument("Invalid put request. No put arguments specified.");
        if (!putData->isReadable())
            throw std::invalid_argument("No put data specified.");
        auto response = co_await _transport->PutAsync(uri, putData, 1);
        if (!response)
            co_return T();
        if (responseHeadersCallback)
            responseHeadersCallback(response->Headers);
        if (statusCodeCallback)
            statusCodeCallback(response->StatusCode);
        if (!response->Content)
            co_return T();
        try {
            co_return parser(JsonParser::ParseJson(*response->Content));
        } catch (const std::exception&) {
            co_return T();
        }
    }

    // Reads a reply body with a streaming reader: null for an empty, blank or malformed body or when the
    // reader fails. A byte-order mark selects the encoding.
    template <class T>
    static T Read(const QByteArray& body, Parser<T> parser)
    {
        try {
            const QByteArray text = NormalizeEncoding(body);
            auto result = JsonDocument::ReadTransient(std::string_view(text.constData(), size_t(text.size())), parser);
            return result ? std::move(*result) : T();
        } catch (const std::exception&) {
            return T();
        }
    }

    QCoro::Task<std::shared_ptr<Model::Info>> GetAppInfoAsync(const QString& device, const QString& version, const QString& api,
                                                              ResponseHeadersCallback responseHeadersCallback = {}) override;
    QCoro::Task<std::shared_ptr<Model::UserProfile>> PostAppRegisterAsync(const QString& uuid, const QString& registrationId,
        const QString& deviceType, int version, qint64 muteUntil, const IntList& events, const IntList& mutedEvents,
        const IntList& teams, const IntList& leagues, const IntList& players, const IntList& pinnedLeagues,
        const IntList& tileEvents, const std::optional<JsonMap<QList<QString>>>& notifications, const QString& language,
        const QString& sdk, int mcc, int timezone, const QString& devMod, bool sync,
        const std::optional<JsonMap<QString>>& provider, StatusCodeCallback statusCodeCallback = {}) override;
    QCoro::Task<std::shared_ptr<Model::UserProfile>> PostAppFeedbackAsync(const QString& uuid, int version,
        const IntList& events, const IntList& mutedEvents, const IntList& teams, const IntList& leagues, const IntList& players,
        const IntList& tileEvents, const std::optional<JsonMap<QList<QString>>>& notifications, const QString& email,
        const QString& os, const QString& phoneModel, int countryCode, const QString& feedback) override;
    QCoro::Task<std::shared_ptr<Model::AuthLoginResponse>> PostAuthLoginAsync(
        const QString& email, const QString& password, StatusCodeCallback statusCodeCallback = {}) override;
    QCoro::Task<std::shared_ptr<Model::AuthRegisterResponse>> PostAuthRegisterAsync(
        const QString& fullName, const QString& email, const QString& password) override;
    QCoro::Task<std::shared_ptr<Model::Vote>> PostEventVoteAsync(const QString& id, const QString& uuid, const QString& vote) override;
    QCoro::Task<std::shared_ptr<Model::UserNickname>> PostUserNicknameAsync(
        const QString& id, const QString& nickname, StatusCodeCallback statusCodeCallback = {}) override;

#define QORV_DS_DECLARE(Name, Pattern, Path, Result, Reader, Args) QCoro::Task<Result> Name(QORV_DS_PARAMS(Args)) override;
#define QORV_DS_DECLARE_STATUS(Name, Pattern, Path, Result, Reader, Args) \
    QCoro::Task<Result> Name(QORV_DS_PARAMS_COMMA(Args) StatusCodeCallback statusCodeCallback = {}) override;
    QORV_DATA_SERVICE_GET_OPERATIONS(QORV_DS_DECLARE)
    QORV_DATA_SERVICE_STATUS_OPERATIONS(QORV_DS_DECLARE_STATUS)
#undef QORV_DS_DECLARE
#undef QORV_DS_DECLARE_STATUS

    // The request bodies, members in the order the service expects them.
    static nlohmann::ordered_json AppRegisterBody(const QString& uuid, const QString& registrationId, const QString& deviceType,
        int version, qint64 muteUntil, const IntList& events, const IntList& mutedEvents, const IntList& teams,
        const IntList& leagues, const IntList& players, const IntList& pinnedLeagues, const IntList& tileEvents,
        const std::optional<JsonMap<QList<QString>>>& notifications, const QString& language, const QString& sdk, int mcc,
        int timezone, const QString& devMod, bool sync, const std::optional<JsonMap<QString>>& provider);
    static nlohmann::ordered_json AppFeedbackBody(const QString& uuid, int version, const IntList& events,
        const IntList& mutedEvents, const IntList& teams, const IntList& leagues, const IntList& players,
        const IntList& tileEvents, const std::optional<JsonMap<QList<QString>>>& notifications, const QString& email,
        const QString& os, const QString& phoneModel, int countryCode, const QString& feedback);

    // Applies an application-information reply: scheme flags and the shared configuration.
    void ApplyInfo(const Model::Info& info);
    bool SslImportantEnabled() const { return _sslImportantEnabled; }
    bool SslNormalEnabled() const { return _sslNormalEnabled; }

private:
    template <class T>
    QCoro::Task<T> ReadAsync(QByteArray body, Parser<T> parser);
    static QByteArray NormalizeEncoding(const QByteArray& body);
    void ApplyDateHeader(const HttpResponse& response);
    QString FormatString(const QString& uriPattern);

    std::shared_ptr<IHttpTransport> _transport;
    std::shared_ptr<Hosts> _hosts;
    std::shared_ptr<Infrastructure::IClock> _clock;
    std::function<bool()> _hasInternetConnectionProfile;
    std::atomic<bool> _sslImportantEnabled{true};
    std::atomic<bool> _sslNormalEnabled{true};
    std::atomic<int> _utcServerTimeCorrection{0};
    mutable QMutex _cacheMutex;
    QHash<QString, QString> _uriPatternCache;
};

} // namespace Qorvalynx::API

#include "api/client/DataService.inl"
