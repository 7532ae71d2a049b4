#include "controls/Toast.h"
#include "controls/AccessibleActions.h"

#include "controls/ControlErrors.h"
#include "controls/CustomContentDialog.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

namespace {

QPointer<QQuickItem>& CurrentPopupSlot()
{
    static QPointer<QQuickItem> popup;
    return popup;
}

QPointer<QQmlEngine>& EngineSlot()
{
    static QPointer<QQmlEngine> engine;
    return engine;
}

QQmlEngine* EngineFor(QQuickWindow* window)
{
    if (EngineSlot())
        return EngineSlot();
    const auto children = window->contentItem()->childItems();
    for (QQuickItem* child : children) {
        if (QQmlEngine* engine = qmlEngine(child))
            return engine;
    }
    return nullptr;
}

void ClosePopup(QQuickItem* popup)
{
    popup->setVisible(false);
    popup->setParentItem(nullptr);
    popup->deleteLater();
}

} // namespace

QTimer& Toast::Timer()
{
    static QTimer* timer = [] {
        auto* t = new QTimer();
        t->setSingleShot(false);
        t->setTimerType(Qt::PreciseTimer);
        t->setInterval(DefaultAutoCloseDuration);
        QObject::connect(t, &QTimer::timeout, &Toast::OnTimerTick);
        return t;
    }();
    return *timer;
}

Toast::Toast(QString text) : _text(std::move(text)), _background(QColor::fromRgbF(0, 0, 0, 0.7f)) {}

Toast* Toast::MakeText(const QString& text, int durationMs)
{
    Timer().setInterval(durationMs);
    return new Toast(text);
}

void Toast::SetEngine(QQmlEngine* engine)
{
    EngineSlot() = engine;
}

void Toast::Show()
{
    QQuickWindow* window = CustomContentDialog::DefaultWindow();
    QQmlEngine* engine = window ? EngineFor(window) : nullptr;
    if (!window || !engine) {
        deleteLater();
        throw InvalidOperationError(u"There is no window to show the toast in."_s);
    }
    QQmlComponent component(engine, QUrl(u"qrc:/Qorvalynx/Controls/ToastView.qml"_s), QQmlComponent::PreferSynchronous);
    auto* popup = qobject_cast<QQuickItem*>(component.create(engine->rootContext()));
    if (!popup) {
        deleteLater();
        throw InvalidOperationError(u"The toast cannot be created: "_s + component.errorString());
    }
    QQmlEngine::setObjectOwnership(popup, QQmlEngine::CppOwnership);
    setParent(popup);

    const qreal width = window->width();
    const qreal height = window->height();
    // The visible area of a desktop window is the window itself.
    const qreal visibleHeight = height;
    popup->setProperty("text", _text);
    popup->setProperty("background", _background);
    popup->setProperty("maximumTextWidth", std::max<qreal>(0, width - HorizontalMargin));
    popup->setParentItem(window->contentItem());
    popup->setZ(2e6);
    popup->setEnabled(false);
    popup->setAcceptedMouseButtons(Qt::NoButton);
    popup->polish();
    const qreal w = popup->implicitWidth();
    const qreal h = popup->implicitHeight();
    popup->setSize({w, h});
    popup->setPosition({(width - w) * 0.5, height - h - BottomOffset - (height - visibleHeight)});

    CloseCurrent();
    ShowNew(popup);
}

void Toast::ShowNew(QQuickItem* popup)
{
    CurrentPopupSlot() = popup;
    popup->setVisible(true);
    Timer().start();
    Announce(popup, popup->property("text").toString());
}

void Toast::CloseCurrent()
{
    QQuickItem* popup = CurrentPopupSlot();
    if (popup && popup->isVisible()) {
        ClosePopup(popup);
        Timer().stop();
    }
}

QQuickItem* Toast::CurrentPopup()
{
    return CurrentPopupSlot();
}

bool Toast::IsCurrentOpen()
{
    QQuickItem* popup = CurrentPopupSlot();
    return popup && popup->isVisible();
}

void Toast::OnTimerTick()
{
    Timer().stop();
    CloseCurrent();
}

} // namespace Qorvalynx::Controls
