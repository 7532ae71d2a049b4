// An IDataService for tests of the layers above: every operation records its call (name and text
// arguments) and completes with the result set for it (null by default). Generated from the same
// operation table as the interface.
#pragma once

#include "api/client/IDataService.h"

#include <QPair>
#include <QRegularExpression>

namespace Qorvalynx::API {

// QCoro starts a task as soon as it is called and no body here awaits anything, so a call is
// recorded and its result is ready by the time the task is returned. Set the result members before
// running the code under test.
class FakeDataService final : public IDataService
{
    Q_OBJECT
public:
    using IDataService::IDataService;

    // One entry per operation call, oldest first, with the recorded arguments in signature order.
    // Nothing here empties the list, so clear it before counting a later step. The three getters
    // below and the address builders add no entry.
    QList<QPair<QString, QStringList>> Calls;
    QUrl WebUrlResult = QUrl(QStringLiteral("http://www.qorvalynx.example/"));
    // Taken once when the object is made, so time stands still until a test assigns another value.
    // ServerTimeCorrection is not added: a correction of 30 leaves UtcServerTime() unchanged.
    QDateTime ServerTime = QDateTime::currentDateTimeUtc();
    int ServerTimeCorrection = 0;
    // Replies share ownership of the record set here: two calls with the same pointer set hand out
    // the same object, so a change made through one reply shows in the other.
    std::shared_ptr<Model::Info> AppInfoResult;
    std::shared_ptr<Model::UserProfile> AppRegisterResult;
    std::shared_ptr<Model::UserProfile> AppFeedbackResult;
    std::shared_ptr<Model::AuthLoginResponse> AuthLoginResult;
    std::shared_ptr<Model::AuthRegisterResponse> AuthRegisterResult;
    std::shared_ptr<Model::Vote> EventVoteResult;
    std::shared_ptr<Model::UserNickname> UserNicknameResult;

    QUrl BaseWebUrl() const override { return WebUrlResult; }
    QDateTime UtcServerTime() const override { return ServerTime; }
    int UtcServerTimeCorrection() const override { return ServerTimeCorrection; }

    QCoro::Task<std::shared_ptr<Model::Info>> GetAppInfoAsync(const QString& device, const QString& version, const QString& api,
                                                              ResponseHeadersCallback = {}) override
    {
        Calls.append({QStringLiteral("GetAppInfoAsync"), {device, version, api}});
        // Copied before the signal, so a slot that replaces AppInfoResult does not change this
        // reply. The co_return uses up the local and leaves the member set for the next call.
        auto result = AppInfoResult;
        // A null result plays a failed request, which raises no signal. Directly connected slots
        // run before the caller gets the record.
        if (result)
            emit AppInfoUpdated();
        co_return result;
    }
    QCoro::Task<std::shared_ptr<Model::UserProfile>> PostAppRegisterAsync(const QString& uuid, const QString& registrationId,
        const QString&, int, qint64, const IntList&, const IntList&, const IntList&, const IntList&, const IntList&,
        const IntList&, const IntList&, const std::optional<JsonMap<QList<QString>>>&, const QString&, const QString&, int, int,
        const QString&, bool, const std::optional<JsonMap<QString>>&, StatusCodeCallback = {}) override
    {
        // Only these two arguments are kept; the rest are dropped, and the status callback is not
        // called.
        Calls.append({QStringLiteral("PostAppRegisterAsync"), {uuid, registrationId}});
        co_return decltype(AppRegisterResult)(AppRegisterResult);
    }
    QCoro::Task<std::shared_ptr<Model::UserProfile>> PostAppFeedbackAsync(const QString& uuid, int, const IntList&,
        const IntList&, const IntList&, const IntList&, const IntList&, const IntList&,
        const std::optional<JsonMap<QList<QString>>>&, const QString& email, const QString&, const QString&, int,
        const QString& feedback) override
    {
        Calls.append({QStringLiteral("PostAppFeedbackAsync"), {uuid, email, feedback}});
        co_return decltype(AppFeedbackResult)(AppFeedbackResult);
    }
    // The status the login reply arrives with.
    int AuthLoginStatus = 200;
    QCoro::Task<std::shared_ptr<Model::AuthLoginResponse>> PostAuthLoginAsync(
        const QString& email, const QString&, StatusCodeCallback statusCodeCallback = {}) override
    {
        // The password is left out of the record, so a test cannot check it through Calls.
        Calls.append({QStringLiteral("PostAuthLoginAsync"), {email}});
        // A null result means no reply, hence no status. With AuthLoginStatus at 401 and a result
        // set, the callback gets 401 before the task completes and the caller still receives the
        // record, as for a refusal that carries a message.
        if (statusCodeCallback && AuthLoginResult)
            statusCodeCallback(AuthLoginStatus);
        co_return decltype(AuthLoginResult)(AuthLoginResult);
    }
    QCoro::Task<std::shared_ptr<Model::AuthRegisterResponse>> PostAuthRegisterAsync(
        const QString& fullName, const QString& email, const QString&) override
    {
        Calls.append({QStringLiteral("PostAuthRegisterAsync"), {fullName, email}});
        co_return decltype(AuthRegisterResult)(AuthRegisterResult);
    }
    QCoro::Task<std::shared_ptr<Model::Vote>> PostEventVoteAsync(const QString& id, const QString& uuid, const QString& vote) override
    {
        Calls.append({QStringLiteral("PostEventVoteAsync"), {id, uuid, vote}});
        co_return decltype(EventVoteResult)(EventVoteResult);
    }
    QCoro::Task<std::shared_ptr<Model::UserNickname>> PostUserNicknameAsync(
        const QString& id, const QString& nickname, StatusCodeCallback = {}) override
    {
        Calls.append({QStringLiteral("PostUserNicknameAsync"), {id, nickname}});
        co_return decltype(UserNicknameResult)(UserNicknameResult);
    }

// Each result is copied out: co_return of a member would move from it.
#define QORV_DS_FAKE(Name, Pattern, Path, Result, Reader, Args)                   \
    Result Name##Value{};                                                          \
    QCoro::Task<Result> Name(QORV_DS_PARAMS(Args)) override                       \
    {                                                                             \
        Calls.append({QStringLiteral(#Name), QStringList{QORV_DS_ARGS(Args)}});   \
        co_return Result(Name##Value);                                                   \
    }
// As above, but with a trailing callback that is accepted and not called: these operations report
// no status.
#define QORV_DS_FAKE_STATUS(Name, Pattern, Path, Result, Reader, Args)                             \
    Result Name##Value{};                                                          \
    QCoro::Task<Result> Name(QORV_DS_PARAMS_COMMA(Args) StatusCodeCallback = {}) override          \
    {                                                                                              \
        Calls.append({QStringLiteral(#Name), QStringList{QORV_DS_ARGS(Args)}});                    \
        co_return Result(Name##Value);                                                                    \
    }
    // Each table entry gains a result member named after it: set GetSearchPlayersAsyncValue to
    // answer GetSearchPlayersAsync(query). The two-argument searches are not virtual and forward
    // to these overrides, so a search with more = true is recorded as GetMoreSearchPlayersAsync.
    QORV_DATA_SERVICE_GET_OPERATIONS(QORV_DS_FAKE)
    QORV_DATA_SERVICE_STATUS_OPERATIONS(QORV_DS_FAKE_STATUS)
#undef QORV_DS_FAKE
#undef QORV_DS_FAKE_STATUS

#define QORV_DS_FAKE_ADDRESS(Name, Pattern, Path, Type, Args)                                             \
    Type Name(QORV_DS_PARAMS(Args)) override                                                            \
    {                                                                                                   \
        QString path = QStringLiteral(Path);                                                            \
        for (const QString& arg : QStringList{QORV_DS_ARGS(Args)})                                      \
            path.replace(QRegularExpression(QStringLiteral("\\{[^}]*\\}")).match(path).captured(), arg); \
        return Addresses::As<Type>(QUrl(QStringLiteral("https://fake.test/mobile/v4") + path));          \
    }
    QORV_DATA_SERVICE_ADDRESS_BUILDERS(QORV_DS_FAKE_ADDRESS)
#undef QORV_DS_FAKE_ADDRESS

    std::shared_ptr<Chat::ChatImage> ChatUploadImageResult;
    QCoro::Task<std::shared_ptr<Chat::ChatImage>> PutChatUploadImageAsync(std::shared_ptr<QIODevice>) override
    {
        // The stream is neither read nor recorded, so the entry has an empty argument list.
        Calls.append({QStringLiteral("PutChatUploadImageAsync"), {}});
        co_return ChatUploadImageResult;
    }
    // The overloads of the interface that the table's overrides would hide.
    using IDataService::GetSearchPlayersAsync;
    using IDataService::GetSearchTeamsAsync;
    using IDataService::GetSearchTournamentsAsync;
    using IDataService::GetSearchUniqueTournamentsAsync;
    using IDataService::GetSearchSuggestAsync;
    using IDataService::GetEventPlayerStatisticsAsync;
};

} // namespace Qorvalynx::API
