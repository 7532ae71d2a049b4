/*
 * Signs the user in and out, with the service's own account or through Facebook, Google or
 * Twitter, and remembers the session between runs. The setters of the session write a value to
 * storage first (the settings, or the credential store for the two tokens) and then to the
 * property the getters read. A sign-in is one coroutine: get a token, store it, register, pause,
 * synchronize. Its failures meet in one closing section that clears the session and reports the
 * outcome. CancelLogin can cut in during a wait, so the cancellation token is tested again
 * afterwards.
 */
#include "services/social/SocialMediaClient.h"

#include <atomic>

#include "api/client/IDataService.h"
#include "api/model/AuthLoginResponse.h"
#include "data/sync/ISyncService.h"
#include "foundation/async/OperationCanceledException.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/infrastructure/ISleeper.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/settings/ApplicationData.h"
#include "foundation/settings/ApplicationDataContainerExtensions.h"
#include "foundation/settings/IApplicationSettings.h"
#include "localization/Strings.h"
#include "platform/ICredentialStore.h"
#include "services/messages/ITransientMessagePresenter.h"
#include "services/registration/IRegistrationService.h"
#include "services/social/FacebookSessionClient.h"
#include "services/social/GoogleSessionClient.h"
#include "services/social/ISignInHttpClient.h"
#include "services/social/SignInCommon.h"
#include "services/social/TwitterSessionClient.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::Services {

using Infrastructure::IoC;
using Localization::Strings;
using Settings::ApplicationDataContainerExtensions;

namespace {

// These names serve both as storage keys and as property names. Renaming one loses the value that
// was remembered under the old name.
const QString IsLoggedInKey = u"IsLoggedIn"_s;
const QString IsSocialLoggedInKey = u"IsSocialLoggedIn"_s;
const QString CurrentUserKey = u"CurrentUser"_s;
const QString ProfilePictureUrlKey = u"ProfilePictureUrl"_s;
const QString LoggedInTypeKey = u"LoggedInType"_s;
const QString AccessTokenKey = u"AccessToken"_s;
const QString AccessTokenSecretKey = u"AccessTokenSecret"_s;

// Yields null for a type the container does not know, so the client can be built without it. Code
// that uses such a facility has to test for null.
template<typename T>
std::shared_ptr<T> ResolveIfRegistered()
{
    return IoC::IsRegistered<T>() ? IoC::Resolve<T>() : nullptr;
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when a state is added. A value outside the list gives an empty text.
QString LoginStateText(LoginState state)
{
    switch (state) {
    case LoginState::LoggingIn: return Strings::LoginPageViewStateLoggingIn();
    case LoginState::LoggedIn: return Strings::LoginPageViewStateLoggedIn();
    case LoginState::LoadingProfile: return Strings::LoginPageViewStateLoadingProfile();
    case LoginState::LoadingFavorites: return Strings::LoginPageViewStateLoadingFavorites();
    case LoginState::LoggingOut: return Strings::LoginPageViewStateLoggingOut();
    case LoginState::LoggedOut: return Strings::LoginPageViewStateLoggedOut();
    }
    return {};
}

// The own-account request never got an answer of the service's own: no reply (no connection, a
// reset or cut transfer), a failure status of the service or what stood between, or a body that is
// no sign-in answer (a proxy's page, a garbled body). A refusal of the service is none of these.
bool ServiceFailed(int status, bool readable)
{
    // Status 0 is what RunLoginAsync starts with, and it stays when no code is reported. For
    // example, 503 counts as a failure whatever the body and 200 does with an unreadable body,
    // while 401 returns false because the service itself refused.
    return status == 0 || status >= 500 || (status >= 200 && status <= 299 && !readable);
}

// Ends a sign-in quietly: a cancellation through CancelLogin.
struct SilentLoginFailure {};

} // namespace

struct SocialMediaClient::Impl
{
    std::shared_ptr<Sync::ISyncService> SyncService;
    std::shared_ptr<IRegistrationService> RegistrationService;
    std::shared_ptr<API::IDataService> DataService;
    std::shared_ptr<Settings::IApplicationSettings> ApplicationSettings;
    SocialMediaClientFacilities Facilities;
    // The source of the latest sign-in, replaced by each LoginAsync and used by CancelLogin. It
    // stays set after the run has ended.
    std::shared_ptr<Async::CancellationTokenSource> LoginSource;
    // The tokens were read from the credential store (or are being read).
    std::atomic<bool> SecretsClaimed {false};
};

SocialMediaClient::SocialMediaClient(std::shared_ptr<Sync::ISyncService> syncService,
                                     std::shared_ptr<IRegistrationService> registrationService,
                                     std::shared_ptr<API::IDataService> dataService,
                                     std::shared_ptr<Settings::IApplicationSettings> applicationSettings,
                                     SocialMediaClientFacilities facilities)
    : _impl(std::make_unique<Impl>())
    , _loginCredientials(new Services::LoginCredientials(this))
{
    _impl->SyncService = std::move(syncService);
    _impl->RegistrationService = std::move(registrationService);
    _impl->DataService = std::move(dataService);
    _impl->ApplicationSettings = std::move(applicationSettings);
    // What the caller passed wins and only gaps are filled. f refers to the parameter that is
    // moved into Impl further down, so it must not be used after that move.
    auto& f = facilities;
    if (!f.LocalSettings && Settings::ApplicationData::HasLocalSettings())
        f.LocalSettings = Settings::ApplicationData::LocalSettings();
    if (!f.CredentialStore)
        f.CredentialStore = ResolveIfRegistered<Platform::ICredentialStore>();
    if (!f.Broker)
        f.Broker = ResolveIfRegistered<Platform::IWebAuthenticationBroker>();
    if (!f.TransientMessages)
        f.TransientMessages = ResolveIfRegistered<ITransientMessagePresenter>();
    if (!f.Sleeper)
        f.Sleeper = ResolveIfRegistered<Infrastructure::ISleeper>();
    if (!f.Http)
        f.Http = std::make_shared<NetworkSignInHttpClient>();
    // The registered configuration is copied, so a later change to the container's object does not
    // reach this client.
    if (!f.Configuration)
        f.Configuration = IoC::IsRegistered<SignInConfiguration>() ? *IoC::Resolve<SignInConfiguration>() : SignInConfiguration::FromBuild();
    _impl->Facilities = std::move(facilities);

    // The remembered session.
    if (auto settings = _impl->Facilities.LocalSettings) {
        using E = ApplicationDataContainerExtensions;
        // The values go straight to the properties, because the setters would write what was just
        // read back to the settings.
        SetPropertyValue(E::LoadFromContainer(*settings, IsLoggedInKey, false), IsLoggedInKey);
        SetPropertyValue(E::LoadFromContainer(*settings, IsSocialLoggedInKey, false), IsSocialLoggedInKey);
        SetPropertyValue(E::LoadFromContainer(*settings, CurrentUserKey, QString()), CurrentUserKey);
        SetPropertyValue(E::LoadFromContainer(*settings, ProfilePictureUrlKey, QString::fromLatin1(DefaultProfilePictureUrl)),
                         ProfilePictureUrlKey);
        SetPropertyValue(E::LoadFromContainer(*settings, LoggedInTypeKey, QString()), LoggedInTypeKey);
    }
    // The tokens are read from the credential store when first asked for: the store answers over the
    // session bus, which the start of the program does not wait for. Tokens an earlier version left
    // in the plain settings move into the store at once.
    if (auto settings = _impl->Facilities.LocalSettings;
        settings && (settings->ContainsKey(AccessTokenKey) || settings->ContainsKey(AccessTokenSecretKey)))
        ReadSecretsOnce();
    // The login state describes the progress of a sign-in and is not remembered, so it starts as
    // LoggedOut even when IsLoggedIn was restored as true.
    SetLoginState(Services::LoginState::LoggedOut);
}

// Defined here, where Impl is a complete type, because std::unique_ptr needs that to delete it.
SocialMediaClient::~SocialMediaClient() = default;

// Loads both tokens into their properties on the first call. The exchange sets the flag and
// returns its old value in one step, so a single caller gets past it. A call made while the read
// is still running returns at once and sees the properties as they are at that moment.
void SocialMediaClient::ReadSecretsOnce() const
{
    // Claimed before reading: the store's answer runs the event loop, which may ask again.
    if (_impl->SecretsClaimed.exchange(true))
        return;
    // The method is const so that the token getters can call it, yet loading changes properties
    // and may write to the store.
    auto* self = const_cast<SocialMediaClient*>(this);
    for (const QString& key : {AccessTokenKey, AccessTokenSecretKey}) {
        QString value;
        if (auto store = _impl->Facilities.CredentialStore)
            value = store->Read(key).value_or(QString());
        // A token an earlier version left in the plain settings moves into the credential store.
        if (auto settings = _impl->Facilities.LocalSettings; settings && settings->ContainsKey(key)) {
            const QString legacy = ApplicationDataContainerExtensions::LoadFromContainer(*settings, key, QString());
            // The key is removed even when its value is empty, so the constructor does not find it
            // again and read the store at the next start.
            ApplicationDataContainerExtensions::RemoveFromContainer(*settings, key);
            if (!legacy.isEmpty()) {
                // A token from the plain settings takes precedence over the one the store
                // returned.
                value = legacy;
                self->StoreSecret(key, legacy);
            }
        }
        self->SetPropertyValue(value, key);
    }
}

// A presenter is kept once found; until then each call looks again. The result can be null, so
// callers test it.
std::shared_ptr<ITransientMessagePresenter> SocialMediaClient::TransientMessages() const
{
    // The window registers its presenter after the services are made: one made before it is found
    // when a sign-in ends.
    if (!_impl->Facilities.TransientMessages)
        _impl->Facilities.TransientMessages = ResolveIfRegistered<ITransientMessagePresenter>();
    return _impl->Facilities.TransientMessages;
}

// A null string removes the key, while an empty string that is not null is stored. ClearLoginState
// relies on this when it passes QString(). Without local settings the value lives only in the
// property and is gone after this run.
void SocialMediaClient::StoreSetting(const QString& key, const QVariant& value)
{
    auto settings = _impl->Facilities.LocalSettings;
    if (!settings)
        return;
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        ApplicationDataContainerExtensions::RemoveFromContainer(*settings, key);
    else
        ApplicationDataContainerExtensions::StoreValue(*settings, key, value);
}

// Unlike StoreSetting, this treats empty and null alike: both remove the entry, so clearing the
// session leaves no blank token in the store.
void SocialMediaClient::StoreSecret(const QString& key, const QString& value)
{
    auto store = _impl->Facilities.CredentialStore;
    if (!store)
        return;
    if (value.isEmpty())
        store->Remove(key);
    else
        store->Write(key, value);
}

// Takes the result of the synchronization that ends a sign-in. IsSocialLoggedIn is true earlier,
// as soon as a token has been accepted, so that CreateLoginProvider can supply the token in
// between.
bool SocialMediaClient::IsLoggedIn() const { return GetPropertyValue<bool>(IsLoggedInKey, false); }
void SocialMediaClient::SetIsLoggedIn(bool value)
{
    // Storage comes first, here and in the setters below, so that whatever reacts to the property
    // change finds the setting already updated.
    StoreSetting(IsLoggedInKey, value);
    SetPropertyValue(value, IsLoggedInKey);
}

bool SocialMediaClient::IsSocialLoggedIn() const { return GetPropertyValue<bool>(IsSocialLoggedInKey, false); }
void SocialMediaClient::SetIsSocialLoggedIn(bool value)
{
    StoreSetting(IsSocialLoggedInKey, value);
    SetPropertyValue(value, IsSocialLoggedInKey);
}

QString SocialMediaClient::CurrentUser() const { return GetPropertyValue<QString>(CurrentUserKey); }
void SocialMediaClient::SetCurrentUser(const QString& value)
{
    StoreSetting(CurrentUserKey, value);
    SetPropertyValue(value, CurrentUserKey);
}

QString SocialMediaClient::ProfilePictureUrl() const
{
    return GetPropertyValue<QString>(ProfilePictureUrlKey, QString::fromLatin1(DefaultProfilePictureUrl));
}
// A null address removes the setting, so the next start loads the default picture.
void SocialMediaClient::SetProfilePictureUrl(const QString& value)
{
    StoreSetting(ProfilePictureUrlKey, value);
    SetPropertyValue(value, ProfilePictureUrlKey, QString::fromLatin1(DefaultProfilePictureUrl));
}

QString SocialMediaClient::LoggedInType() const { return GetPropertyValue<QString>(LoggedInTypeKey); }
void SocialMediaClient::SetLoggedInType(const QString& value)
{
    StoreSetting(LoggedInTypeKey, value);
    SetPropertyValue(value, LoggedInTypeKey);
}

// The first call may run the event loop while the store answers, so other handlers can run before
// this returns.
QString SocialMediaClient::AccessToken() const
{
    ReadSecretsOnce();
    return GetPropertyValue<QString>(AccessTokenKey);
}
void SocialMediaClient::SetAccessToken(const QString& value)
{
    // The one-time read has to be done before the new value is set. Left for later, it would
    // overwrite the property, and with no credential store it would reset it to null.
    ReadSecretsOnce();
    StoreSecret(AccessTokenKey, value);
    SetPropertyValue(value, AccessTokenKey);
}

QString SocialMediaClient::AccessTokenSecret() const
{
    ReadSecretsOnce();
    return GetPropertyValue<QString>(AccessTokenSecretKey);
}
void SocialMediaClient::SetAccessTokenSecret(const QString& value)
{
    ReadSecretsOnce();
    StoreSecret(AccessTokenSecretKey, value);
    SetPropertyValue(value, AccessTokenSecretKey);
}

bool SocialMediaClient::IsLoggingIn() const { return GetPropertyValue<bool>(u"IsLoggingIn"_s, false); }
void SocialMediaClient::SetIsLoggingIn(bool value) { SetPropertyValue(value, u"IsLoggingIn"_s); }

LoginState SocialMediaClient::LoginState() const
{
    return GetPropertyValue<Services::LoginState>(u"LoginState"_s, Services::LoginState::LoggedOut);
}

// Changes the state and its display text together, so that CurrentLoginState fits LoginState once
// this returns. The text is looked up here and not again when it is read.
void SocialMediaClient::SetLoginState(Services::LoginState value)
{
    SetPropertyValue(value, u"LoginState"_s, Services::LoginState::LoggedOut);
    SetPropertyValue(LoginStateText(value), u"CurrentLoginState"_s);
}

QString SocialMediaClient::CurrentLoginState() const { return GetPropertyValue<QString>(u"CurrentLoginState"_s); }

// The new source is installed before the run starts, so CancelLogin reaches the newest sign-in.
// The run holds its own reference, which keeps its source alive when a later call replaces
// LoginSource.
QCoro::Task<bool> SocialMediaClient::LoginAsync(SocialMediaType type)
{
    auto source = std::make_shared<Async::CancellationTokenSource>();
    _impl->LoginSource = source;
    auto run = RunLoginAsync(type, source);
    co_return co_await run;
}

// success carries the result so far, and showError and errorText say what a failure reports; the
// section after the try block acts on them. The catch clauses turn exceptions into a false result,
// so that section still runs and resets the state. Members are used after every wait, so the
// client must stay alive until the task ends.
QCoro::Task<bool> SocialMediaClient::RunLoginAsync(SocialMediaType type, std::shared_ptr<Async::CancellationTokenSource> source)
{
    const Async::CancellationToken token = source->Token();
    SetIsLoggingIn(true);
    SetLoginState(Services::LoginState::LoggingIn);
    bool success = false;
    bool showError = true;
    QString errorText = Strings::LoginPageViewLoginErrorMessage();

    try {
        token.ThrowIfCancellationRequested();
        if (type == SocialMediaType::Qorvalynx) {
            // The reply is read whatever its status: a refusal carries the service's explanation.
            auto status = std::make_shared<int>(0);
            // The status is held by a shared pointer, so it lasts as long as the longer-lived of
            // this coroutine and the callback that writes it.
            auto request = _impl->DataService->PostAuthLoginAsync(_loginCredientials->Username(), _loginCredientials->Password(),
                                                                  [status](int code) { *status = code; });
            auto reply = co_await request;
            token.ThrowIfCancellationRequested();
            // Only a success status with a token signs in (the service may add a note such as "OK");
            // anything else fails, with the service's message when it gave one.
            const bool accepted = *status >= 200 && *status <= 299;
            if (!accepted || !reply || reply->Token.isEmpty()) {
                // A blank message counts as none. A 401 with the message "Locked" shows that text,
                // a 503 without a message shows the unreachable text, and a 401 without one keeps
                // the general error text.
                if (reply && !reply->Message.trimmed().isEmpty())
                    errorText = reply->Message;
                else if (ServiceFailed(*status, reply != nullptr))
                    errorText = Strings::ServiceUnreachableMessage();
            } else {
                // The flag, the type and the token are all in place before registration starts;
                // while one is missing, CreateLoginProvider returns nothing.
                SetIsSocialLoggedIn(true);
                SetLoggedInType(SocialMediaType::Qorvalynx.Type());
                SetAccessToken(reply->Token);
                SetProfilePictureUrl(QString::fromLatin1(DefaultProfilePictureUrl));
                SetCurrentUser(reply->FullName);
                success = true;
                SetLoginState(Services::LoginState::LoadingProfile);
            }
        } else {
            auto flow = SignInWithProviderAsync(type, token);
            auto session = co_await flow;
            // A cancellation during the provider's pages has to be noticed before the setters run.
            // Otherwise they would store the session again after CancelLogin had cleared it.
            token.ThrowIfCancellationRequested();
            // No session, or one without a token, leaves success false without an exception, so
            // the general error text is shown.
            if (session && !session->AccessToken.isEmpty()) {
                SetIsSocialLoggedIn(true);
                SetAccessToken(session->AccessToken);
                // The other flows return a null secret, and CreateLoginProvider asks for one just
                // for Twitter.
                if (type == SocialMediaType::Twitter)
                    SetAccessTokenSecret(session->AccessTokenSecret);
                SetLoggedInType(type.Type());
                SetCurrentUser(session->UserName);
                SetProfilePictureUrl(session->ProfilePictureUrl.isEmpty() ? QString::fromLatin1(DefaultProfilePictureUrl)
                                                                           : session->ProfilePictureUrl);
                success = true;
                SetLoginState(Services::LoginState::LoadingProfile);
            }
        }

        if (success) {
            // From here on success is the result of the registration. If it is false, the closing
            // section drops the tokens that were stored above.
            auto registration = _impl->RegistrationService->RegisterAsync(false);
            success = co_await registration;
            // A cancellation during registration overrides even a good result and ends the sign-in
            // without a message.
            if (token.IsCancellationRequested()) {
                success = false;
                showError = false;
            }
        }

        if (success) {
            SetLoginState(Services::LoginState::LoadingFavorites);
            // The pause goes through the facility, so a substitute can shorten it; without a
            // sleeper there is none.
            if (auto sleeper = _impl->Facilities.Sleeper) {
                auto pause = sleeper->SleepAsync(std::chrono::seconds(2));
                co_await pause;
            }
            token.ThrowIfCancellationRequested();
            auto sync = _impl->SyncService->Sync(false, false);
            const bool synced = co_await sync;
            // A synchronization that returns false fails the whole sign-in, although the token was
            // accepted and registered, and the session is cleared below.
            SetIsLoggedIn(synced);
            success = synced;
            if (token.IsCancellationRequested()) {
                success = false;
                showError = false;
            }
            SetLoginState(Services::LoginState::LoggedIn);
        }
    } catch (const Async::OperationCanceledException&) {
        // Thrown by the token checks above. It is caught apart from the general case so that a
        // cancellation is neither logged nor shown.
        success = false;
        showError = false;
    } catch (const SignIn::SignInRefusedException& refused) {
        // The provider said no (the user declined, the application is not allowed ...): its own words.
        if (!refused.ProviderMessage().isEmpty())
            errorText = refused.ProviderMessage();
        success = false;
    } catch (...) {
        // A provider, service or network failure ends the sign-in with the general error text.
        Infrastructure::ExceptionLogger::HandleException(std::current_exception());
        success = false;
    }

    // Read once, so that the tests below agree even if a cancellation arrives while the state is
    // being reset.
    const bool cancelled = token.IsCancellationRequested();
    if (!success) {
        SetLoginState(Services::LoginState::LoggedOut);
        // A sign-in cancelled through CancelLogin was cleared there already.
        if (!cancelled)
            ClearLoginState();
        // showError alone is not enough: when a provider's refusal arrives after a cancellation it
        // is still true, and cancelled keeps the message back.
        if (showError && !cancelled)
            if (auto messages = TransientMessages())
                messages->Show(errorText, 3000);
    }

    // Reset before the signals, so a handler that asks IsLoggingIn gets false, and a CancelLogin
    // called from it does nothing.
    SetIsLoggingIn(false);
    if (success) {
        RaiseLoginSuccess();
        if (auto messages = TransientMessages())
            messages->Show(Strings::LoginPageViewStateLoggedIn());
    } else {
        RaiseLoginFailed();
    }
    // The typed name and password are dropped after success and failure alike. This follows the
    // signals, so directly connected handlers can still read them.
    _loginCredientials->SetUsername(QString());
    _loginCredientials->SetPassword(QString());
    co_return success;
}

// Runs the flow of one provider and maps its session to a ProviderSession, so that RunLoginAsync
// can treat the providers alike. An empty result means that the flow gave no session; other
// failures arrive as exceptions. Each client is a local of this coroutine and therefore lives
// until its login has been awaited.
QCoro::Task<std::optional<SocialMediaClient::ProviderSession>> SocialMediaClient::SignInWithProviderAsync(SocialMediaType type,
                                                                                                          Async::CancellationToken token)
{
    const auto& f = _impl->Facilities;
    const SignInConfiguration& c = *f.Configuration;
    if (!f.Broker)
        throw Infrastructure::InvalidOperationException(u"No web authentication broker is available."_s);
    if (type == SocialMediaType::Facebook) {
        FacebookSessionClient client(c.FacebookAppId, c.FacebookWebHost, c.FacebookGraphHost, f.Broker, f.Http);
        auto login = client.LoginAsync(u"user_about_me,email"_s, token);
        const auto session = co_await login;
        if (!session)
            co_return std::nullopt;
        co_return ProviderSession{session->AccessToken, QString(), session->Name, session->ProfilePictureUrl};
    }
    if (type == SocialMediaType::GooglePlus) {
        GoogleSessionClient client(c.GoogleClientId, c.GoogleClientSecret, c.GoogleAccountsHost, c.GoogleApisHost, f.Broker, f.Http,
                                   f.LocalSettings);
        auto login = client.LoginAsync({GoogleAuthorizationScope::ScopeLoginProfile, GoogleAuthorizationScope::ScopeEmail}, token);
        const auto session = co_await login;
        if (!session)
            co_return std::nullopt;
        co_return ProviderSession{session->AccessToken, QString(), session->CurrentUserName, session->ProfilePicture};
    }
    if (type == SocialMediaType::Twitter) {
        TwitterSessionClient client(c.TwitterApiKey, c.TwitterApiSecret, c.TwitterApiHost, f.Broker, f.Http, f.LocalSettings);
        auto login = client.LoginAsync(token);
        const auto session = co_await login;
        if (!session)
            co_return std::nullopt;
        co_return ProviderSession{session->AccessToken, session->AccessTokenSecret, session->CurrentUserName, session->ProfilePicture};
    }
    // The service's own account would end here too, but RunLoginAsync handles that kind before it
    // calls this method.
    throw Infrastructure::InvalidOperationException(u"No sign-in flow for this kind."_s);
}

// Erases the session from the properties, the settings and the credential store; the null strings
// make the storing methods remove their entries. Registration comes last so that it starts from
// the cleared session. It is detached, so this returns without waiting for its result.
void SocialMediaClient::ClearLoginState()
{
    SetIsSocialLoggedIn(false);
    SetIsLoggedIn(false);
    SetCurrentUser(QString());
    SetProfilePictureUrl(QString());
    SetLoggedInType(QString());
    SetAccessToken(QString());
    SetAccessTokenSecret(QString());
    if (_impl->RegistrationService)
        Async::Detach(_impl->RegistrationService->RegisterAsync(false));
}

// Acts only when IsLoggedIn is true; a first sign-in still under way is ended by CancelLogin
// instead. The signal follows the clearing, so its handlers see an empty session.
void SocialMediaClient::Logout()
{
    if (!IsLoggedIn())
        return;
    ClearLoginState();
    RaiseLogoutSuccess();
}

// Clears the session at once instead of waiting for the run to stop. The source is cancelled
// first, so that a run which resumes meanwhile already sees the cancellation. The run then ends
// with false and raises LoginFailed itself, without clearing a second time. IsLoggingIn turns
// false here, so a repeated call does nothing.
void SocialMediaClient::CancelLogin()
{
    if (!IsLoggingIn())
        return;
    if (auto source = _impl->LoginSource)
        source->Cancel();
    SetIsLoggingIn(false);
    ClearLoginState();
}

// Returns a complete description of the signed-in account or nothing. A Facebook session gives
// "type" and "accessToken"; a Twitter session also needs "tokenSecret", and without that secret
// the result is empty even though the token is there.
std::optional<API::JsonMap<QString>> SocialMediaClient::CreateLoginProvider() const
{
    const QString type = LoggedInType();
    const QString token = AccessToken();
    if (!IsSocialLoggedIn() || type.isEmpty() || token.isEmpty())
        return std::nullopt;
    API::JsonMap<QString> provider;
    provider.Add(u"type"_s, type);
    provider.Add(u"accessToken"_s, token);
    if (type == SocialMediaType::Twitter.Type()) {
        const QString secret = AccessTokenSecret();
        if (secret.isEmpty())
            return std::nullopt;
        provider.Add(u"tokenSecret"_s, secret);
    }
    return provider;
}

// Directly connected slots run inside these calls, so the code after a call already sees what they
// changed.
void SocialMediaClient::RaiseLoginSuccess() { emit LoginSuccess(this); }
void SocialMediaClient::RaiseLoginFailed() { emit LoginFailed(this); }
void SocialMediaClient::RaiseLogoutSuccess() { emit LogoutSuccess(this); }

} // namespace Qorvalynx::Services
