/*
 * Tracks which keys are held by watching the key events of the whole application. The event filter
 * passes the window's copy of each event to the observer, which maps the Qt key to one or more
 * virtual keys and adds them to the held set or removes them; queries only look into that set. A
 * modifier is entered twice, as the general key and as its left or right one. The set is emptied
 * when the application stops being active.
 */
#include "platform/desktop/DesktopKeyboardState.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace Qorvalynx::Platform {

using Helpers::VirtualKey;

namespace {

// X11 key symbols of the right-hand modifiers; a modifier without one counts as the left key.
constexpr quint32 KeysymShiftR = 0xffe2;
constexpr quint32 KeysymControlR = 0xffe4;
constexpr quint32 KeysymAltR = 0xffea;

VirtualKey Side(quint32 native, quint32 right, VirtualKey leftKey, VirtualKey rightKey)
{
    return native == right ? rightKey : leftKey;
}

} // namespace

DesktopKeyboardState::DesktopKeyboardState(QObject* parent) : QObject(parent)
{
    // Without a GUI application there is nothing to watch, and the set changes only through direct
    // calls of Observe.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        app->installEventFilter(this);
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            // A key released while another application has the focus sends no release here and
            // would stay held for good.
            if (state != Qt::ApplicationActive)
                _held.clear();
        });
    }
}

DesktopKeyboardState::~DesktopKeyboardState()
{
    // The application object may already be gone when this one is destroyed.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

// Gives every virtual key that a Qt key stands for, or an empty list for a key that is not mapped.
// Control with the native symbol 0xffe4 gives Control and RightControl; with any other symbol,
// zero included, it gives Control and LeftControl.
QList<VirtualKey> DesktopKeyboardState::MapKey(int qtKey, quint32 nativeVirtualKey)
{
    switch (qtKey) {
    case Qt::Key_Shift:
        return {VirtualKey::Shift, Side(nativeVirtualKey, KeysymShiftR, VirtualKey::LeftShift, VirtualKey::RightShift)};
    case Qt::Key_Control:
        return {VirtualKey::Control, Side(nativeVirtualKey, KeysymControlR, VirtualKey::LeftControl, VirtualKey::RightControl)};
    case Qt::Key_Alt:
        return {VirtualKey::Menu, Side(nativeVirtualKey, KeysymAltR, VirtualKey::LeftMenu, VirtualKey::RightMenu)};
    // Qt reports AltGr as a key of its own, so its side is known without the native symbol.
    case Qt::Key_AltGr:
        return {VirtualKey::Menu, VirtualKey::RightMenu};
    case Qt::Key_Backspace: return {VirtualKey::Back};
    case Qt::Key_Tab: return {VirtualKey::Tab};
    // The main Enter key and the one on the number pad are not told apart.
    case Qt::Key_Return:
    case Qt::Key_Enter: return {VirtualKey::Enter};
    case Qt::Key_Escape: return {VirtualKey::Escape};
    case Qt::Key_Space: return {VirtualKey::Space};
    case Qt::Key_Left: return {VirtualKey::Left};
    case Qt::Key_Up: return {VirtualKey::Up};
    case Qt::Key_Right: return {VirtualKey::Right};
    case Qt::Key_Down: return {VirtualKey::Down};
    case Qt::Key_Back: return {VirtualKey::GoBack};
    case Qt::Key_Forward: return {VirtualKey::GoForward};
    default: break;
    }
    // The ranges below are mapped by offset, which needs consecutive values in both enumerations:
    // Key_C lies 2 after Key_A and gives the value of VirtualKey::A plus 2.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return {static_cast<VirtualKey>(static_cast<int>(VirtualKey::Number0) + (qtKey - Qt::Key_0))};
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return {static_cast<VirtualKey>(static_cast<int>(VirtualKey::A) + (qtKey - Qt::Key_A))};
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return {static_cast<VirtualKey>(static_cast<int>(VirtualKey::F1) + (qtKey - Qt::Key_F1))};
    return {};
}

void DesktopKeyboardState::Observe(const QKeyEvent& event)
{
    const bool down = event.type() == QEvent::KeyPress;
    if (!down && event.type() != QEvent::KeyRelease)
        return;
    // Auto-repeat can send release and press pairs while a key stays down; counting them would
    // make the key seem released for a moment.
    if (event.isAutoRepeat())
        return;
    // Press and release go through the same mapping, so a release takes out the entries its press
    // put in as long as both carry the same key and native symbol.
    for (VirtualKey key : MapKey(event.key(), event.nativeVirtualKey())) {
        if (down)
            _held.insert(static_cast<qint32>(key));
        else
            _held.remove(static_cast<qint32>(key));
    }
}

bool DesktopKeyboardState::IsKeyDown(VirtualKey key) const
{
    return _held.contains(static_cast<qint32>(key));
}

bool DesktopKeyboardState::eventFilter(QObject* watched, QEvent* event)
{
    // Key events reach the application filter once per receiver on their way; only the window's
    // copy is counted.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched->isWindowType())
        Observe(*static_cast<QKeyEvent*>(event));
    // The base class does not consume the event, so observing keys never keeps them from their
    // receiver.
    return QObject::eventFilter(watched, event);
}

} // namespace Qorvalynx::Platform
