#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace Qorvalynx::Settings {

// A container of settings: plain keys (case as written) to values of a simple type, plus
// named sub-containers. Values are bool, 32-bit int (int), 64-bit int (qlonglong), double and
// text (QString); enumerations are kept as the text of their member name. An absent key means
// the default applies. Implementations are safe to use from any thread.
class IApplicationDataContainer
{
public:
    virtual ~IApplicationDataContainer() = default;

    // The container's name; empty for the root container.
    virtual QString Name() const = 0;
    virtual bool ContainsKey(const QString& key) const = 0;
    // The stored value, or an invalid QVariant when the key is absent.
    virtual QVariant Lookup(const QString& key) const = 0;
    // Adds or replaces the entry. A value of a type the store does not keep fails with
    // std::invalid_argument and changes nothing.
    virtual void Insert(const QString& key, const QVariant& value) = 0;
    // Removes the entry; false when there was none.
    virtual bool Remove(const QString& key) = 0;
    virtual QStringList Keys() const = 0;
    // The sub-container of that name, created when missing. Each keeps its own keys.
    virtual std::shared_ptr<IApplicationDataContainer> CreateContainer(const QString& name) = 0;

    // Whether a value is of a type the store keeps.
    static bool IsSupportedValue(const QVariant& value)
    {
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
        case QMetaType::QString:
            return true;
        default:
            return false;
        }
    }
};

} // namespace Qorvalynx::Settings
