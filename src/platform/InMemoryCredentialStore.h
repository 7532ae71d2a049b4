#pragma once

#include "platform/ICredentialStore.h"

#include <QHash>
#include <QMutex>

namespace Qorvalynx::Platform {

// Secrets kept in memory for the run only: the store used when no protected store is reachable
// (and in tests). Nothing is ever written to disk.
class InMemoryCredentialStore final : public ICredentialStore
{
public:
    std::optional<QString> Read(const QString& key) override
    {
        QMutexLocker lock(&_mutex);
        auto it = _values.constFind(key);
        if (it == _values.constEnd())
            return std::nullopt;
        return *it;
    }
    void Write(const QString& key, const QString& value) override
    {
        QMutexLocker lock(&_mutex);
        _values.insert(key, value);
    }
    void Remove(const QString& key) override
    {
        QMutexLocker lock(&_mutex);
        _values.remove(key);
    }

private:
    QMutex _mutex;
    QHash<QString, QString> _values;
};

} // namespace Qorvalynx::Platform
