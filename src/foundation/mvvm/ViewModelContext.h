#pragma once

#include "foundation/infrastructure/Exceptions.h"

#include <QHash>
#include <QString>

#include <any>
#include <typeindex>
#include <unordered_map>

namespace Qorvalynx::ViewModels {

// The extra values handed to an item view model when it is built: values keyed by their declared
// type (the type argument, not the run-time type) and values keyed by name. Filled by one thread
// before it is handed over; not synchronised.
class ViewModelContext
{
public:
    ViewModelContext() = default;
    virtual ~ViewModelContext() = default;

    template<typename T>
    ViewModelContext& WithPropertyOfType(T prop)
    {
        _additionalProperties.insert_or_assign(std::type_index(typeid(T)), std::any(std::move(prop)));
        return *this;
    }

    // An empty name fails with ArgumentNullException("name").
    template<typename T>
    ViewModelContext& WithNamedPropertyOfType(const QString& name, T prop)
    {
        if (name.isEmpty())
            throw Infrastructure::ArgumentNullException(QStringLiteral("name"));
        _namedProperties.insert(name, std::any(std::move(prop)));
        return *this;
    }

    // No value of T fails with KeyNotFoundException; a value of another type with InvalidCastException.
    template<typename T>
    T GetPropertyOfType() const
    {
        auto it = _additionalProperties.find(std::type_index(typeid(T)));
        if (it == _additionalProperties.end())
            throw Infrastructure::KeyNotFoundException(
                QStringLiteral("No value of type %1 in the context.").arg(QString::fromLatin1(typeid(T).name())));
        return Cast<T>(it->second);
    }

    template<typename T>
    T GetPropertyOfTypeOrDefault(T defaultValue) const
    {
        auto it = _additionalProperties.find(std::type_index(typeid(T)));
        if (it == _additionalProperties.end())
            return defaultValue;
        return Cast<T>(it->second);
    }

    template<typename T>
    T GetNamedPropertyOfType(const QString& name) const
    {
        if (name.isEmpty())
            throw Infrastructure::ArgumentNullException(QStringLiteral("name"));
        auto it = _namedProperties.constFind(name);
        if (it == _namedProperties.constEnd())
            throw Infrastructure::KeyNotFoundException(QStringLiteral("No value named '%1' in the context.").arg(name));
        return Cast<T>(it.value());
    }

    template<typename T>
    T GetNamedPropertyOfTypeOrDefault(const QString& name, T defaultValue) const
    {
        if (name.isEmpty())
            return defaultValue;
        auto it = _namedProperties.constFind(name);
        if (it == _namedProperties.constEnd())
            return defaultValue;
        return Cast<T>(it.value());
    }

private:
    template<typename T>
    static T Cast(const std::any& value)
    {
        if (const T* typed = std::any_cast<T>(&value))
            return *typed;
        throw Infrastructure::InvalidCastException(QStringLiteral("The context holds a %1, not a %2.")
                                                      .arg(QString::fromLatin1(value.type().name()),
                                                          QString::fromLatin1(typeid(T).name())));
    }

    std::unordered_map<std::type_index, std::any> _additionalProperties;
    QHash<QString, std::any> _namedProperties;
};

// A context together with the record an item will wrap. Every bag operation forwards to the inner
// context; the two With... forms return this context so that one chain builds it.
template<typename T>
class ModelWrapperContext
{
public:
    using ModelPtr = std::shared_ptr<T>;

    explicit ModelWrapperContext(ModelPtr model) : Model(std::move(model)) {}
    virtual ~ModelWrapperContext() = default;

    template<typename V>
    ModelWrapperContext& WithPropertyOfType(V prop)
    {
        _context.WithPropertyOfType<V>(std::move(prop));
        return *this;
    }

    template<typename V>
    ModelWrapperContext& WithNamedPropertyOfType(const QString& name, V prop)
    {
        _context.WithNamedPropertyOfType<V>(name, std::move(prop));
        return *this;
    }

    template<typename V>
    V GetPropertyOfType() const
    {
        return _context.GetPropertyOfType<V>();
    }

    template<typename V>
    V GetPropertyOfTypeOrDefault(V defaultValue) const
    {
        return _context.GetPropertyOfTypeOrDefault<V>(std::move(defaultValue));
    }

    template<typename V>
    V GetNamedPropertyOfType(const QString& name) const
    {
        return _context.template GetNamedPropertyOfType<V>(name);
    }

    template<typename V>
    V GetNamedPropertyOfTypeOrDefault(const QString& name, V defaultValue) const
    {
        return _context.template GetNamedPropertyOfTypeOrDefault<V>(name, std::move(defaultValue));
    }

    // The record the item wraps.
    ModelPtr Model;

private:
    ViewModelContext _context;
};

} // namespace Qorvalynx::ViewModels
