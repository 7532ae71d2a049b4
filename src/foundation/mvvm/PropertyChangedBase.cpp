/*
 * Works out whether anybody listens to a bindable object's property, raises its change, and
 * compares or empties the bag of stored values. Both NotifyOfPropertyChange overloads stop early
 * without a listener and otherwise hand RaisePropertyChanged to the UI thread, while
 * OnPropertyChanged raises on the calling thread. They find signals and names in one table per
 * class, shared by its objects and filled from Qt's meta-object on first use. The bag has its own
 * mutex, which raising never takes.
 */
#include "foundation/mvvm/PropertyChangedBase.h"

#include "foundation/infrastructure/ActionExtensions.h"

#include <QMetaMethod>
#include <QReadWriteLock>

#include <mutex>
#include <utility>

namespace Qorvalynx::Infrastructure {

namespace {

// The NOTIFY signals of a class by property name, and the property names by NOTIFY signal (its
// method index), found once per class.
struct NotifySignalTables
{
    QHash<QString, QMetaMethod> ByName;
    QHash<int, QString> NameBySignal;
};

class NotifySignalCache
{
public:
    using Signals = QHash<QString, QMetaMethod>;

    const Signals& For(const QMetaObject* metaObject) { return Both(metaObject).ByName; }

    const NotifySignalTables& Both(const QMetaObject* metaObject)
    {
        {
            QReadLocker lock(&_lock);
            auto it = _cache.constFind(metaObject);
            if (it != _cache.constEnd())
                return *it.value();
        }
        // Built without the lock, so two threads may build the same table at once; the slot check
        // below keeps the first one.
        auto built = std::make_shared<NotifySignalTables>();
        for (int i = 0; i < metaObject->propertyCount(); ++i) {
            QMetaProperty property = metaObject->property(i);
            // Only the argument-free NOTIFY signals of bindable properties (objectName's has one).
            if (!property.hasNotifySignal() || property.notifySignal().parameterCount() != 0)
                continue;
            const QString name = QString::fromLatin1(property.name());
            const QMetaMethod signal = property.notifySignal();
            built->ByName.insert(name, signal);
            // A signal shared by several properties names the one it is named after.
            auto existing = built->NameBySignal.find(signal.methodIndex());
            // LoadStateChanged, for example, notifies both LoadState and ShowLoadFailed: whichever
            // property comes first, the entry ends as LoadState.
            if (existing == built->NameBySignal.end())
                built->NameBySignal.insert(signal.methodIndex(), name);
            else if (QString::fromLatin1(signal.name()) == name + u"Changed")
                existing.value() = name;
        }
        QWriteLocker lock(&_lock);
        auto& slot = _cache[metaObject];
        if (!slot)
            slot = std::move(built);
        // The reference outlives the lock because entries are never removed or replaced, and a
        // rehash moves only the shared pointer, not the table.
        return *slot;
    }

private:
    QReadWriteLock _lock;
    QHash<const QMetaObject*, std::shared_ptr<NotifySignalTables>> _cache;
};

NotifySignalCache& NotifySignals()
{
    static NotifySignalCache cache;
    return cache;
}

const QMetaMethod& PropertyChangedSignal()
{
    static const QMetaMethod method = QMetaMethod::fromSignal(&PropertyChangedBase::PropertyChanged);
    return method;
}

} // namespace

PropertyChangedBase::PropertyChangedBase(QObject* parent) : QObject(parent) {}

PropertyChangedBase::~PropertyChangedBase() = default;

void PropertyChangedBase::ThrowInvalidCast(const QString& propertyName, QMetaType stored, QMetaType wanted)
{
    throw InvalidCastException(QStringLiteral("Property '%1' holds a value of type %2, not %3.")
                                   .arg(propertyName, QString::fromLatin1(stored.name()),
                                       QString::fromLatin1(wanted.name())));
}

bool PropertyChangedBase::HasPropertyChangedReceivers(const QString& propertyName) const
{
    // PropertyChanged carries every name, so one listener on it counts for any property.
    if (isSignalConnected(PropertyChangedSignal()))
        return true;
    const auto& notifySignals = NotifySignals().For(metaObject());
    if (propertyName.isEmpty()) {
        for (const auto& method : notifySignals) {
            if (isSignalConnected(method))
                return true;
        }
        return false;
    }
    auto it = notifySignals.constFind(propertyName);
    return it != notifySignals.constEnd() && isSignalConnected(it.value());
}

bool PropertyChangedBase::HasSameStoredValues(const PropertyChangedBase& other) const
{
    // Going on would lock the same non-recursive mutex twice and deadlock.
    if (&other == this)
        return true;
    // Takes both mutexes with deadlock avoidance, so two threads may compare the same pair from
    // opposite sides.
    std::scoped_lock lock(_bagMutex, other._bagMutex);
    if (_propertyBackingDictionary.size() != other._propertyBackingDictionary.size())
        return false;
    // As the sizes are equal, finding each of these names in the other bag proves that both hold
    // the same names.
    for (auto it = _propertyBackingDictionary.cbegin(); it != _propertyBackingDictionary.cend(); ++it) {
        const auto theirs = other._propertyBackingDictionary.constFind(it.key());
        if (theirs == other._propertyBackingDictionary.cend() || !PropertyValuesEqual(it.value(), theirs.value()))
            return false;
    }
    return true;
}

QHash<QString, QVariant> PropertyChangedBase::TakeStoredValues()
{
    QMutexLocker lock(&_bagMutex);
    // Leaves an empty bag behind, so a later read gives the getter's default again.
    return std::exchange(_propertyBackingDictionary, {});
}

void PropertyChangedBase::NotifyOfPropertyChange(const QString& propertyName)
{
    if (!HasPropertyChangedReceivers(propertyName))
        return;
    // The lambda holds the name by reference, which relies on OnUIThread returning only after it
    // has run.
    ActionExtensions::OnUIThread([this, &propertyName]() { RaisePropertyChanged(propertyName); });
}

void PropertyChangedBase::NotifyOfPropertyChange(const QMetaMethod& notifySignal)
{
    // Nothing listens: nothing to raise, and no name to look up.
    if (!isSignalConnected(notifySignal) && !isSignalConnected(PropertyChangedSignal()))
        return;
    const QString propertyName = PropertyNameOf(notifySignal);
    ActionExtensions::OnUIThread([this, &propertyName]() { RaisePropertyChanged(propertyName); });
}

QString PropertyChangedBase::PropertyNameOf(const QMetaMethod& notifySignal) const
{
    const auto& names = NotifySignals().Both(metaObject()).NameBySignal;
    if (auto it = names.constFind(notifySignal.methodIndex()); it != names.constEnd())
        return it.value();
    // No property of the class has this signal, so the name is derived: "ItemsChanged" loses its
    // last 7 characters and gives "Items".
    QString name = QString::fromLatin1(notifySignal.name());
    if (name.endsWith(u"Changed"))
        name.chop(7);
    return name;
}

void PropertyChangedBase::OnPropertyChanged(const QString& propertyName)
{
    if (!HasPropertyChangedReceivers(propertyName))
        return;
    RaisePropertyChanged(propertyName);
}

void PropertyChangedBase::RaisePropertyChanged(const QString& propertyName)
{
    const auto& notifySignals = NotifySignals().For(metaObject());
    if (propertyName.isEmpty()) {
        // The table has one entry per property, so a signal shared by two properties goes out
        // twice here.
        for (const auto& method : notifySignals)
            method.invoke(this, Qt::DirectConnection);
    } else if (auto it = notifySignals.constFind(propertyName); it != notifySignals.constEnd()) {
        it.value().invoke(this, Qt::DirectConnection);
    }
    // Comes after the NOTIFY signal, and is also sent for a name that has no such signal.
    emit PropertyChanged(propertyName);
}

} // namespace Qorvalynx::Infrastructure
