#pragma once

#include "controls/helpers/Behavior.h"

#include <QPointer>
#include <QQuickItem>

namespace Qorvalynx::Controls {

// Runs its actions when the given key (a Qt.Key_ code; 0 by default) is released on the element.
// Holding the key fires once, on release; the key event is left to the element.
class KeyPressBehavior : public Qorvalynx::Controls::ActionBehavior
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int key READ Key WRITE SetKey NOTIFY keyChanged)

public:
    using ActionBehavior::ActionBehavior;

    int Key() const { return _key; }
    void SetKey(int key);

    // Stores the element when it is an item and watches its key releases; anything else is
    // stored as none.
    void Attach(QObject* element) override;
    // Stops watching; the element stays the associated object.
    void Detach() override;
    QObject* AssociatedObject() const override { return _associatedObject; }

signals:
    void keyChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QQuickItem> _associatedObject;
    int _key = 0;
};

} // namespace Qorvalynx::Controls
