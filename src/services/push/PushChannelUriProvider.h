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
    // The local-settings key earlier versions stored the address under.
    static constexpr const char* ChannelUriKey = "ChannelUri";

    // Starts with no address. An address an earlier version left in the local settings (a null
    // container: the installed ones) is removed, not read: it named a secret path.
    explicit PushChannelUriProvider(std::shared_ptr<Settings::IApplicationDataContainer> localSettings = nullptr);

    QString ChannelUri() const override;
    void SetChannelUri(const QString& channelUri) override;

private:
    mutable QMutex _mutex;
    QString _channelUri;
};

} // namespace Qorvalynx::Services
