#pragma once

#include "platform/ICredentialStore.h"

#include <memory>

namespace Qorvalynx::Platform {

// The Secret Service through qtkeychain, under the service name of the application. When no
// Secret Service answers on the session bus, an in-memory store takes its place for the run:
// secrets are then forgotten at exit, never written to a file.
class DesktopCredentialStore final : public ICredentialStore
{
public:
    // The protected store when a Secret Service runs, else an in-memory one.
    static std::shared_ptr<ICredentialStore> Create();
    // The same, chosen when a secret is first read or written: asking the session bus which store
    // answers takes round trips that the start of the program need not wait for.
    static std::shared_ptr<ICredentialStore> CreateOnFirstUse();

    std::optional<QString> Read(const QString& key) override;
    void Write(const QString& key, const QString& value) override;
    void Remove(const QString& key) override;

    static bool IsSecretServiceAvailable();

private:
    DesktopCredentialStore() = default;
};

} // namespace Qorvalynx::Platform
