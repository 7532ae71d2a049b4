#pragma once

#include <QString>

#include <optional>

namespace Qorvalynx::Platform {

// The platform's protected store of secrets (access tokens). Never a plain file. Calls block
// until the store answered; a store that cannot be reached reads as empty and drops writes.
class ICredentialStore
{
public:
    virtual ~ICredentialStore() = default;

    virtual std::optional<QString> Read(const QString& key) = 0;
    virtual void Write(const QString& key, const QString& value) = 0;
    virtual void Remove(const QString& key) = 0;
};

} // namespace Qorvalynx::Platform
