#pragma once

#include <QString>

namespace Qorvalynx::Services {

// The push channel address known to the device. On the desktop the address holds the secret path
// of the application's own endpoint and is made anew each run, so it is kept in memory only.
class IPushChannelUriProvider
{
public:
    virtual ~IPushChannelUriProvider() = default;

    // A null string when none is known.
    virtual QString ChannelUri() const = 0;
    // Keeps a different address; the same address changes nothing.
    virtual void SetChannelUri(const QString& channelUri) = 0;
};

} // namespace Qorvalynx::Services
