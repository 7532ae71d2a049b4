/*
 * Keeps the device's push channel current and handles what arrives on it. UpdateChannelUri
 * requests a channel, attaches the handler and compares the address with the known one; a changed
 * address is stored, registered and announced, an unchanged one leads to a pause and another
 * request. Incoming notifications go through OnPushNotificationReceived, which shows toasts and
 * starts a synchronisation for one raw message. The address is held both here, under a mutex, and
 * in the provider, and SetChannelUri updates the two together.
 */
#include "services/push/PushService.h"

#include <QPointer>

#include "data/sync/ISyncService.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/http/HttpHelper.h"
#include "foundation/infrastructure/ActionExtensions.h"
#include "foundation/infrastructure/ISleeper.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/settings/IApplicationSettings.h"
#include "platform/IPushNotificationChannel.h"
#include "platform/IToastNotifier.h"
#include "services/push/IPushChannelUriProvider.h"
#include "services/registration/IRegistrationService.h"
#include "services/social/SocialMediaClient.h"

#include <QPointer>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Services {

using Infrastructure::IoC;

namespace {

// Reads a pushed toast: its launch attribute (on the toast element, the first one) and its texts.
// None when the XML cannot be read or the toast element has no launch attribute.
std::optional<Platform::ToastNotification> ReadPushedToast(const QString& xml)
{
    QXmlStreamReader reader(xml);
    Platform::ToastNotification toast;
    toast.Xml = xml;
    // Still true after the loop if no element was found, which also counts as unreadable.
    bool first = true;
    QStringList texts;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (first) {
            first = false;
            // Only the presence of the attribute matters; an empty launch value is accepted.
            if (!reader.attributes().hasAttribute(u"launch"_s))
                return std::nullopt;
            toast.Launch = reader.attributes().value(u"launch"_s).toString();
        } else if (reader.name() == u"text"_s) {
            // Takes the text of nested elements too and moves the reader to the closing tag, from
            // which the loop goes on.
            texts.append(reader.readElementText(QXmlStreamReader::IncludeChildElements));
        }
    }
    // An error anywhere in the XML rejects the whole toast, even when texts were already
    // collected.
    if (reader.hasError() || first)
        return std::nullopt;
    // The first text is the title and the rest form the body, one per line: "Goal", "Home 1",
    // "Away 0" give the title "Goal" and the body "Home 1\nAway 0". With no texts both are empty.
    toast.Title = texts.value(0);
    toast.Body = texts.mid(1).join(u'\n');
    return toast;
}

} // namespace

PushService::PushService(std::shared_ptr<SocialMediaClient> socialMediaClient, std::shared_ptr<Sync::ISyncService> syncService,
                         std::shared_ptr<IRegistrationService> registrationService,
                         std::shared_ptr<Settings::IApplicationSettings> applicationSettings,
                         std::shared_ptr<IPushChannelUriProvider> pushChannelUriProvider)
    : PushService(std::move(socialMediaClient), std::move(syncService), std::move(registrationService), std::move(applicationSettings),
                  std::move(pushChannelUriProvider), Facilities{})
{
}

// Facilities left null are taken from the container, so a caller can replace just some of them.
// The provider must not be null, as its address is read here to give the first UpdateChannelUri
// something to compare with.
PushService::PushService(std::shared_ptr<SocialMediaClient> socialMediaClient, std::shared_ptr<Sync::ISyncService> syncService,
                         std::shared_ptr<IRegistrationService> registrationService,
                         std::shared_ptr<Settings::IApplicationSettings> applicationSettings,
                         std::shared_ptr<IPushChannelUriProvider> pushChannelUriProvider, Facilities facilities)
    : _socialMediaClient(std::move(socialMediaClient))
    , _syncService(std::move(syncService))
    , _registrationService(std::move(registrationService))
    , _applicationSettings(std::move(applicationSettings))
    , _pushChannelUriProvider(std::move(pushChannelUriProvider))
    , _facilities(std::move(facilities))
{
    if (!_facilities.ChannelManager)
        _facilities.ChannelManager = IoC::Resolve<Platform::IPushNotificationChannelManager>();
    if (!_facilities.Notifier)
        _facilities.Notifier = IoC::Resolve<Platform::IToastNotifier>();
    if (!_facilities.Sleeper)
        _facilities.Sleeper = IoC::Resolve<Infrastructure::ISleeper>();
    _channelUri = _pushChannelUriProvider->ChannelUri();
}

QString PushService::ChannelUri() const
{
    QMutexLocker lock(&_mutex);
    return _channelUri;
}

void PushService::SetChannelUri(const QString& channelUri)
{
    {
        QMutexLocker lock(&_mutex);
        _channelUri = channelUri;
    }
    // Called after the lock is released, so the provider's own lock is never taken while this one
    // is held.
    _pushChannelUriProvider->SetChannelUri(channelUri);
}

// The direct connection runs the handler inside the emit, so Cancel is set before the emitter goes
// on. Qt::UniqueConnection works only with a member function as the slot; a lambda here would lose
// the protection against double handling.
void PushService::Attach(const std::shared_ptr<Platform::IPushNotificationChannel>& channel)
{
    // Once per channel object, so that a notification is handled once however often the same
    // channel is handed out.
    connect(channel.get(), &Platform::IPushNotificationChannel::PushNotificationReceived, this, &PushService::OnPushNotificationReceived,
            static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection));
}

QCoro::Task<std::optional<QString>> PushService::UpdateChannelUri()
{
    // The service may be let go while a step is under way (the program ends, the container is
    // reset): each step comes back only to a service that is still there.
    const QPointer<PushService> alive(this);
    // Counts repeats, not requests: with MaxRepeats at 2 an unchanged address is requested three
    // times, with a pause after each, before the result is none.
    int repeats = 0;
    while (true) {
        auto request = _facilities.ChannelManager->CreatePushNotificationChannelForApplicationAsync();
        auto channel = co_await request;
        if (!alive)
            co_return std::nullopt;
        // A missing channel fails the task at once and is not retried.
        if (!channel)
            throw std::runtime_error("No push channel was returned.");
        _channel = channel;
        Attach(channel);

        const QString uri = channel->Uri();
        const QString known = ChannelUri();
        // The null test is needed because QString treats null and empty as equal: an empty address
        // from the channel would otherwise not count as new when none is known.
        if (known.isNull() || uri != known) {
            SetChannelUri(uri);
            auto registration = _registrationService->RegisterAsync(false);
            co_await registration;
            // The service is gone but the address was stored and registered, so it is still
            // returned; uri is a local of the coroutine. Only the signal, which needs the object,
            // is left out.
            if (!alive)
                co_return uri;
            emit ChannelUriUpdated(this);
            co_return uri;
        }

        auto pause = _facilities.Sleeper->SleepAsync(RepeatPause);
        co_await pause;
        // Checked right after the pause, before the loop touches a member again.
        if (!alive || repeats >= MaxRepeats)
            co_return std::nullopt;
        ++repeats;
    }
}

// Exceptions are logged here and do not reach the channel that raised the signal.
void PushService::OnPushNotificationReceived(Platform::PushNotificationReceivedEventArgs* args)
{
    if (!args)
        return;
    try {
        switch (args->NotificationType) {
        case Platform::PushNotificationType::Toast:
            ShowPushedToast(args->Content);
            break;
        // Tiles and badges are not acted on, but are still marked cancelled below.
        case Platform::PushNotificationType::Tile:
        case Platform::PushNotificationType::Badge:
            break;
        case Platform::PushNotificationType::Raw:
            // The content has to be exactly "<sync>", and the user logged in. The posted call
            // holds its own reference to the sync service, so it can run after this object is
            // gone.
            if (args->Content == u"<sync>"_s && _socialMediaClient && _socialMediaClient->IsLoggedIn())
                // The synchronisation talks to the service, whose client lives on the UI thread.
                Infrastructure::ActionExtensions::BeginOnUIThread([sync = _syncService] { Async::Detach(sync->Sync(false, true)); });
            break;
        }
    } catch (...) {
        Infrastructure::ExceptionLogger::HandleException(std::current_exception());
    }
    // Reached for every type, also after an exception or when ShowPushedToast decided to show
    // nothing.
    args->Cancel = true;
}

void PushService::ShowPushedToast(const QString& xml)
{
    // Read for each toast, so a change of the setting applies from the next one.
    if (!_applicationSettings->IsPushEnabled())
        return;
    auto toast = ReadPushedToast(xml);
    if (!toast)
        return;
    const auto arguments = Infrastructure::HttpHelper::ParseQueryString(toast->Launch);
    // The group is the match id from the launch arguments, the same value
    // IToastNotificationService later removes toasts by.
    toast->Group = arguments.Get(u"eventId"_s);
    _facilities.Notifier->Show(*toast);
}

} // namespace Qorvalynx::Services
