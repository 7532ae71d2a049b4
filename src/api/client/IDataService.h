#pragma once

#include "api/chat/ChatUser.h"
#include "api/client/DataServiceOperations.h"
#include "api/model/AuthLoginResponse.h"
#include "api/model/AuthRegisterResponse.h"
#include "api/model/Info.h"
#include "api/model/UserNickname.h"
#include "api/model/UserProfile.h"
#include "api/model/Vote.h"

#include <QDateTime>
#include <QObject>
#include <QIODevice>
#include <QUrl>

#include <QCoro/QCoroTask>

namespace Qorvalynx::API {

// The client of the sports-data service. Every operation completes with its reply read into records, or
// with null (no usable reply); argument errors fail the returned task.
class IDataService : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~IDataService() override = default;

    virtual QUrl BaseWebUrl() const = 0;
    // The device's UTC time corrected by the service's clock.
    virtual QDateTime UtcServerTime() const = 0;
    virtual int UtcServerTimeCorrection() const = 0;

    // "/app/info/{device}/{version}/{api}", with host fallback; applies the pushed configuration.
    virtual QCoro::Task<std::shared_ptr<Model::Info>> GetAppInfoAsync(
        const QString& device, const QString& version, const QString& api, ResponseHeadersCallback responseHeadersCallback = {}) = 0;
    virtual QCoro::Task<std::shared_ptr<Model::UserProfile>> PostAppRegisterAsync(const QString& uuid, const QString& registrationId,
        const QString& deviceType, int version, qint64 muteUntil, const IntList& events, const IntList& mutedEvents,
        const IntList& teams, const IntList& leagues, const IntList& players, const IntList& pinnedLeagues,
        const IntList& tileEvents, const std::optional<JsonMap<QList<QString>>>& notifications, const QString& language,
        const QString& sdk, int mcc, int timezone, const QString& devMod, bool sync,
        const std::optional<JsonMap<QString>>& provider, StatusCodeCallback statusCodeCallback = {}) = 0;
    virtual QCoro::Task<std::shared_ptr<Model::UserProfile>> PostAppFeedbackAsync(const QString& uuid, int version,
        const IntList& events, const IntList& mutedEvents, const IntList& teams, const IntList& leagues, const IntList& players,
        const IntList& tileEvents, const std::optional<JsonMap<QList<QString>>>& notifications, const QString& email,
        const QString& os, const QString& phoneModel, int countryCode, const QString& feedback) = 0;
    // The reply is read whatever its status, so that a refusal's "message" reaches the caller; the
    // status goes to the callback, and only a success status may count as signed in.
    virtual QCoro::Task<std::shared_ptr<Model::AuthLoginResponse>> PostAuthLoginAsync(
        const QString& email, const QString& password, StatusCodeCallback statusCodeCallback = {}) = 0;
    virtual QCoro::Task<std::shared_ptr<Model::AuthRegisterResponse>> PostAuthRegisterAsync(
        const QString& fullName, const QString& email, const QString& password) = 0;
    virtual QCoro::Task<std::shared_ptr<Model::Vote>> PostEventVoteAsync(const QString& id, const QString& uuid, const QString& vote) = 0;
    virtual QCoro::Task<std::shared_ptr<Model::UserNickname>> PostUserNicknameAsync(
        const QString& id, const QString& nickname, StatusCodeCallback statusCodeCallback = {}) = 0;

#define QORV_DS_DECLARE(Name, Pattern, Path, Result, Reader, Args) virtual QCoro::Task<Result> Name(QORV_DS_PARAMS(Args)) = 0;
#define QORV_DS_DECLARE_STATUS(Name, Pattern, Path, Result, Reader, Args) \
    virtual QCoro::Task<Result> Name(QORV_DS_PARAMS_COMMA(Args) StatusCodeCallback statusCodeCallback = {}) = 0;
    QORV_DATA_SERVICE_GET_OPERATIONS(QORV_DS_DECLARE)
    QORV_DATA_SERVICE_STATUS_OPERATIONS(QORV_DS_DECLARE_STATUS)
#undef QORV_DS_DECLARE
#undef QORV_DS_DECLARE_STATUS

    // Picture addresses of the service (built, not requested).
#define QORV_DS_DECLARE_ADDRESS(Name, Pattern, Path, Type, Args) virtual Type Name(QORV_DS_PARAMS(Args)) = 0;
    QORV_DATA_SERVICE_ADDRESS_BUILDERS(QORV_DS_DECLARE_ADDRESS)
#undef QORV_DS_DECLARE_ADDRESS

    // The searches with the flag "more" pick their template by it; the suggestions ignore it.
    QCoro::Task<ListOf<Model::Player>> GetSearchPlayersAsync(const QString& query, bool more) { return more ? GetMoreSearchPlayersAsync(query) : GetSearchPlayersAsync(query); }
    QCoro::Task<ListOf<Model::Team>> GetSearchTeamsAsync(const QString& query, bool more) { return more ? GetMoreSearchTeamsAsync(query) : GetSearchTeamsAsync(query); }
    QCoro::Task<RecordOf<Model::TournamentList>> GetSearchTournamentsAsync(const QString& query, bool more) { return more ? GetMoreSearchTournamentsAsync(query) : GetSearchTournamentsAsync(query); }
    QCoro::Task<RecordOf<Model::UniqueTournamentList>> GetSearchUniqueTournamentsAsync(const QString& query, bool more) { return more ? GetMoreSearchUniqueTournamentsAsync(query) : GetSearchUniqueTournamentsAsync(query); }
    QCoro::Task<TextList> GetSearchSuggestAsync(const QString& query, bool) { return GetSearchSuggestAsync(query); }
    // The one-argument form: the line-ups with the statistics of every player, on their own address.
    QCoro::Task<RecordOf<Model::EventLineups>> GetEventPlayerStatisticsAsync(const QString& id) { return GetEventLineupsPlayerStatisticsAsync(id); }
    // "/chat/upload-image": the picture read from the reply, or null.
    virtual QCoro::Task<std::shared_ptr<Chat::ChatImage>> PutChatUploadImageAsync(std::shared_ptr<QIODevice> imageStream) = 0;

signals:
    // Raised after each successful application-information request, once its configuration is applied.
    void AppInfoUpdated();
};

} // namespace Qorvalynx::API
