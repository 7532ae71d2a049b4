#pragma once

#include "services/push/IPushChannelUriProvider.h"

#include <QMutex>

#include <memory>

namespace Qorvalynx::Settings {
class IApplicationDataContainer;
}

namespace Qorvalynx::Services {

class PushChannelUriProvider final : public IPushChannelUriProvider
{
public:
    static constexpr const char* ChannelUriKey = "ChannelUri";

    // A null container is the installed local settings.
    explicit PushChannelUriProvider(std::shared_ptr<Settings::IApplicationDataContainer> localSettings = nullptr);

    QString ChannelUri() const override;
    void SetChannelUri(const QString& channelUri) override;

private:
    std::shared_ptr<Settings::IApplicationDataContainer> _localSettings;
    mutable QMutex _mutex;
    QString _channelUri;
};

} // namespace Qorvalynx::Services
