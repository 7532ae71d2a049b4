#pragma once

#include "foundation/helpers/VirtualKey.h"

#include <QList>
#include <QObject>
#include <QSet>

class QKeyEvent;

namespace Qorvalynx::Platform {

// Follows the key presses and releases that reach the application's windows and answers which
// keys are held. Keys held while the application loses the focus count as released.
class DesktopKeyboardState final : public QObject, public Helpers::IKeyboardState
{
    Q_OBJECT
public:
    // Watches the application object's events (none: only what Observe is given).
    explicit DesktopKeyboardState(QObject* parent = nullptr);
    ~DesktopKeyboardState() override;

    bool IsKeyDown(Helpers::VirtualKey key) const override;

    // The virtual keys a Qt key event stands for: the generic key and, for modifiers, its side.
    static QList<Helpers::VirtualKey> MapKey(int qtKey, quint32 nativeVirtualKey);
    // Takes one key event into account.
    void Observe(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<qint32> _held;
};

} // namespace Qorvalynx::Platform
