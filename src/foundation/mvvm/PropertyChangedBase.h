#pragma once

#include "foundation/infrastructure/Exceptions.h"
#include "foundation/mvvm/PropertyEquality.h"

#include <QHash>
#include <QMetaMethod>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariant>

#include <atomic>
#include <type_traits>

// Declares a bindable property kept in the property bag: a Q_PROPERTY with its own NOTIFY signal
// (Name##Changed), the getter Name() and the setter Set##Name(). The optional third argument is the
// default value returned while the property was never set (Type{...}); the setter compares a first
// write with that default, so writing it changes nothing and any other value is announced. Leaves
// the class in a public section. A type with a comma in it needs an alias first.
#define QORV_PROPERTY(Type, Name, ...)                                                                 \
    Q_PROPERTY(Type Name READ Name WRITE Set##Name NOTIFY Name##Changed)                               \
public:                                                                                                \
    Type Name() const { return this->template GetPropertyValue<Type>(QStringLiteral(#Name), Type { __VA_ARGS__ }); } \
    void Set##Name(const Type& value) { this->template SetPropertyValue<Type>(value, QStringLiteral(#Name), Type { __VA_ARGS__ }); } \
    Q_SIGNAL void Name##Changed();

namespace Qorvalynx::Infrastructure {

// Base of every bindable object. Values live in a thread-safe bag keyed by property name; a setter
// notifies only when the value changed, and the notification is raised on the UI thread (a setter
// on a worker waits until it was raised). An object that nobody listens to raises nothing and never
// hops to the UI thread, so rows can be built on workers at no cost.
//
// A raise emits the property's own NOTIFY signal (when the class declares one) and PropertyChanged;
// an empty name stands for every property.
class PropertyChangedBase : public QObject
{
    Q_OBJECT
public:
    explicit PropertyChangedBase(QObject* parent = nullptr);
    ~PropertyChangedBase() override;

    // The stored value, or defaultValue when the name was never set (nothing is stored). An empty
    // name fails with ArgumentNullException("propertyName"); a stored value of another type fails
    // with InvalidCastException. With T = QVariant any stored value is returned as it is.
    template<typename T>
    T GetPropertyValue(const QString& propertyName, const T& defaultValue = T {}) const
    {
        if (propertyName.isEmpty())
            throw ArgumentNullException(QStringLiteral("propertyName"));
        QVariant stored;
        {
            QMutexLocker lock(&_bagMutex);
            auto it = _propertyBackingDictionary.constFind(propertyName);
            if (it == _propertyBackingDictionary.constEnd())
                return defaultValue;
            stored = it.value();
        }
        return Unbox<T>(stored, propertyName);
    }

    // Stores the value and notifies when it differs from the current one (the stored value, or T's
    // default when never set); returns whether it changed.
    template<typename T>
    bool SetPropertyValue(const T& newValue, const QString& propertyName)
    {
        return SetPropertyValue<T>(newValue, propertyName, T {});
    }

    // The same, for a property whose getter reads it with defaultValue: while never set, the current
    // value is that default.
    template<typename T>
    bool SetPropertyValue(const T& newValue, const QString& propertyName, const T& defaultValue)
    {
        if (propertyName.isEmpty())
            throw ArgumentNullException(QStringLiteral("propertyName"));
        {
            // Compare and store under one lock; the notification is raised outside it.
            QMutexLocker lock(&_bagMutex);
            auto it = _propertyBackingDictionary.find(propertyName);
            if (it == _propertyBackingDictionary.end()) {
                if (PropertyValuesEqual(newValue, defaultValue))
                    return false;
                _propertyBackingDictionary.insert(propertyName, Box(newValue));
            } else {
                if constexpr (!std::is_same_v<T, QVariant>) {
                    if (it.value().metaType() != QMetaType::fromType<T>())
                        ThrowInvalidCast(propertyName, it.value().metaType(), QMetaType::fromType<T>());
                    if (PropertyValuesEqual(newValue, *static_cast<const T*>(it.value().constData())))
                        return false;
                } else {
                    if (PropertyValuesEqual(newValue, it.value()))
                        return false;
                }
                it.value() = Box(newValue);
            }
            _valuesVersion.fetch_add(1);
        }
        NotifyOfPropertyChange(propertyName);
        return true;
    }

    // For properties kept in a field of their own: compare, assign and announce through the
    // property's NOTIFY signal, named at compile time (`&GamesTabViewModel::LiveItemsChanged`): a
    // misspelt signal does not compile. PropertyChanged carries the name of the property that
    // signal notifies.
    template<typename T, typename Class>
    bool SetProperty(T& storage, const T& value, void (Class::*notifySignal)())
    {
        static_assert(std::is_base_of_v<PropertyChangedBase, Class>, "the signal of a bindable object");
        if (!StoreField(storage, value))
            return false;
        NotifyOfPropertyChange(QMetaMethod::fromSignal(notifySignal));
        return true;
    }

    // Compares and assigns a field, announcing nothing; whether it changed. For a class that cannot
    // declare signals of its own (a class template), which then announces by name.
    template<typename T>
    bool StoreField(T& storage, const T& value)
    {
        if (PropertyValuesEqual(storage, value))
            return false;
        storage = value;
        _valuesVersion.fetch_add(1);
        return true;
    }

    // Counts the values stored so far (in the bag or, through SetProperty, in fields): a reader that
    // compared the values can tell later whether any changed since.
    quint64 ValuesVersion() const { return _valuesVersion.load(); }

    // Whether both bags hold the same names with equal values (texts: null and empty differ; other
    // values by their own comparison, records held by pointer by identity). Safe from any thread.
    bool HasSameStoredValues(const PropertyChangedBase& other) const;

    // Moves every stored value out (for an object about to be destroyed: its values can then be
    // released on another thread). Raises nothing.
    QHash<QString, QVariant> TakeStoredValues();

    // Raises the change on the UI thread, with no comparison.
    void NotifyOfPropertyChange(const QString& propertyName);
    // The same for the property a NOTIFY signal of this object announces.
    void NotifyOfPropertyChange(const QMetaMethod& notifySignal);

    // The name of the property whose NOTIFY signal this is (the one named like the signal, without
    // "Changed", when several share it); the signal's name without "Changed" when no property has it.
    QString PropertyNameOf(const QMetaMethod& notifySignal) const;

    // Raises the change at once on the calling thread.
    void OnPropertyChanged(const QString& propertyName);

    // True while something listens to changes of the property (an empty name: of any property).
    bool HasPropertyChangedReceivers(const QString& propertyName) const;

signals:
    void PropertyChanged(const QString& propertyName);

private:
    template<typename T>
    static QVariant Box(const T& value)
    {
        if constexpr (std::is_same_v<T, QVariant>)
            return value;
        else
            return QVariant::fromValue(value);
    }

    template<typename T>
    static T Unbox(const QVariant& stored, const QString& propertyName)
    {
        if constexpr (std::is_same_v<T, QVariant>) {
            return stored;
        } else {
            if (stored.metaType() != QMetaType::fromType<T>())
                ThrowInvalidCast(propertyName, stored.metaType(), QMetaType::fromType<T>());
            return *static_cast<const T*>(stored.constData());
        }
    }

    [[noreturn]] static void ThrowInvalidCast(const QString& propertyName, QMetaType stored, QMetaType wanted);

    void RaisePropertyChanged(const QString& propertyName);

    mutable QMutex _bagMutex;
    QHash<QString, QVariant> _propertyBackingDictionary;
    std::atomic<quint64> _valuesVersion { 0 };
};

} // namespace Qorvalynx::Infrastructure
