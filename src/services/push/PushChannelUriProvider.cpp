#include "services/push/PushChannelUriProvider.h"

#include "foundation/settings/ApplicationData.h"
#include "foundation/settings/ApplicationDataContainerExtensions.h"

namespace Qorvalynx::Services {

using Settings::ApplicationDataContainerExtensions;

PushChannelUriProvider::PushChannelUriProvider(std::shared_ptr<Settings::IApplicationDataContainer> localSettings)
    : _localSettings(localSettings ? std::move(localSettings) : Settings::ApplicationData::LocalSettings())
{
    _channelUri = ApplicationDataContainerExtensions::LoadFromContainer(*_localSettings, QString::fromLatin1(ChannelUriKey), QString());
}

QString PushChannelUriProvider::ChannelUri() const
{
    QMutexLocker lock(&_mutex);
    return _channelUri;
}

void PushChannelUriProvider::SetChannelUri(const QString& channelUri)
{
    QMutexLocker lock(&_mutex);
    if (channelUri == _channelUri && channelUri.isNull() == _channelUri.isNull())
        return;
    _channelUri = channelUri;
    if (channelUri.isNull())
        ApplicationDataContainerExtensions::RemoveFromContainer(*_localSettings, QString::fromLatin1(ChannelUriKey));
    else
        ApplicationDataContainerExtensions::StoreToContainer(*_localSettings, QString::fromLatin1(ChannelUriKey), channelUri);
}

} // namespace Qorvalynx::Services
