/*
 * Keeps the push channel address in memory behind a mutex, so that threads can read and replace it
 * safely. The settings container is touched only in the constructor, to delete an old entry;
 * nothing is written back, so a new object has a null address until SetChannelUri is called.
 */
#include "services/push/PushChannelUriProvider.h"

#include "foundation/settings/ApplicationData.h"
#include "foundation/settings/ApplicationDataContainerExtensions.h"

namespace Qorvalynx::Services {

using Settings::ApplicationDataContainerExtensions;

PushChannelUriProvider::PushChannelUriProvider(std::shared_ptr<Settings::IApplicationDataContainer> localSettings)
{
    // With no container passed and none installed, the removal is skipped.
    auto settings = localSettings ? std::move(localSettings)
                                  : (Settings::ApplicationData::HasLocalSettings() ? Settings::ApplicationData::LocalSettings() : nullptr);
    if (settings && settings->ContainsKey(QString::fromLatin1(ChannelUriKey)))
        ApplicationDataContainerExtensions::RemoveFromContainer(*settings, QString::fromLatin1(ChannelUriKey));
}

QString PushChannelUriProvider::ChannelUri() const
{
    QMutexLocker lock(&_mutex);
    return _channelUri;
}

void PushChannelUriProvider::SetChannelUri(const QString& channelUri)
{
    QMutexLocker lock(&_mutex);
    _channelUri = channelUri;
}

} // namespace Qorvalynx::Services
