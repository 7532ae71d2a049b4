#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Controls {

// The attached object of Clip: clips its item to the item's own bounds while toBounds is true;
// the clip follows every change of the item's size.
class ClipAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool toBounds READ ToBounds WRITE SetToBounds NOTIFY toBoundsChanged)

public:
    explicit ClipAttached(QObject* owner);

    bool ToBounds() const { return _toBounds; }
    void SetToBounds(bool toBounds);

signals:
    void toBoundsChanged();

private:
    QPointer<QQuickItem> _item;
    bool _toBounds = false;
};

// Clip.toBounds: true clips an item to its bounds, false removes the clip. On anything that is
// not an item the value is kept and nothing else happens.
class Clip : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Clip only offers attached properties.")
    QML_ATTACHED(ClipAttached)

public:
    static ClipAttached* qmlAttachedProperties(QObject* object) { return new ClipAttached(object); }

    static bool GetToBounds(QObject* element);
    static void SetToBounds(QObject* element, bool toBounds);
};

} // namespace Qorvalynx::Controls
