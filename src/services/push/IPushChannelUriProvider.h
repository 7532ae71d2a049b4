#pragma once

#include <QString>

namespace Qorvalynx::Services {

// The push channel address known to the device, kept in the local settings ("ChannelUri").
class IPushChannelUriProvider
{
public:
    virtual ~IPushChannelUriProvider() = default;

    // A null string when none is known.
    virtual QString ChannelUri() const = 0;
    // Keeps and stores a different address; the same address writes nothing.
    virtual void SetChannelUri(const QString& channelUri) = 0;
};

} // namespace Qorvalynx::Services
