#include "controls/helpers/KeyboardFocusMark.h"

#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>

namespace Qorvalynx::Controls {

namespace {

// Above the pages and the popups' layer, below nothing that takes input.
constexpr qreal FrameZ = 3e6;
constexpr qreal Outset = 2;

bool IsShownAlongItsChain(const QQuickItem* item)
{
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0.01)
            return false;
    return item->width() > 0 && item->height() > 0;
}

// Moves one scrolling area (a Flickable, a list) along one axis so that [start, end), the item's
// extent in the area's own coordinates, lies inside [0, size); the content never moves past its
// ends. An item that shows whole, or fills the area (a row as wide as its list, a page of a
// pager), stays where it is.
void ScrollAlong(QQuickItem* area, qreal start, qreal end, qreal size, const char* position, const char* origin,
    const char* extent, const char* leading, const char* trailing)
{
    constexpr qreal Margin = 8;
    if ((start >= 0 && end <= size) || (start <= 0 && end >= size))
        return;
    qreal shift = 0;
    if (end - start + 2 * Margin > size)
        shift = start - Margin;
    else if (start < 0)
        shift = start - Margin;
    else if (end > size)
        shift = end - size + Margin;
    if (shift == 0)
        return;
    const qreal current = area->property(position).toReal();
    const qreal lowest = area->property(origin).toReal() - area->property(leading).toReal();
    const qreal highest = std::max(lowest, area->property(origin).toReal() + area->property(extent).toReal()
        + area->property(trailing).toReal() - size);
    const qreal wanted = std::clamp(current + shift, lowest, highest);
    if (wanted != current)
        area->setProperty(position, wanted);
}

// Every scrolling area the item lies in, innermost first, scrolls so that the item shows: Tab may
// move the focus to a control below the visible part of a list or a page.
void BringIntoView(QQuickItem* item)
{
    for (QQuickItem* area = item->parentItem(); area; area = area->parentItem()) {
        if (!area->inherits("QQuickFlickable"))
            continue;
        const QRectF rect = item->mapRectToItem(area, QRectF(0, 0, item->width(), item->height()));
        ScrollAlong(area, rect.top(), rect.bottom(), area->height(), "contentY", "originY", "contentHeight",
            "topMargin", "bottomMargin");
        ScrollAlong(area, rect.left(), rect.right(), area->width(), "contentX", "originX", "contentWidth",
            "leftMargin", "rightMargin");
    }
}

} // namespace

QUrl KeyboardFocusMark::FrameSource()
{
    return QUrl(QStringLiteral("qrc:/Qorvalynx/Controls/FocusFrame.qml"));
}

KeyboardFocusMark* KeyboardFocusMark::Install(QQuickWindow* window, QQmlEngine* engine)
{
    if (!window || !engine)
        return nullptr;
    QQmlComponent component(engine, FrameSource(), QQmlComponent::PreferSynchronous);
    auto* frame = qobject_cast<QQuickItem*>(component.create());
    if (!frame) {
        qWarning("The focus mark cannot be made: %s", qPrintable(component.errorString()));
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(frame, QQmlEngine::CppOwnership);
    frame->setParent(window->contentItem());
    frame->setParentItem(window->contentItem());
    frame->setZ(FrameZ);
    frame->setVisible(false);
    return new KeyboardFocusMark(window, frame);
}

KeyboardFocusMark::KeyboardFocusMark(QQuickWindow* window, QQuickItem* frame) : QObject(window), _window(window), _watched(window), _frame(frame)
{
    window->installEventFilter(this);
    connect(window, &QQuickWindow::activeFocusItemChanged, this, [this] {
        // A control the keyboard moved to is scrolled into view before the mark lies around it.
        if (_keyboard)
            if (QQuickItem* target = MarkedItem(_window->activeFocusItem()))
                BringIntoView(target);
        Update();
    });
    // Rows scroll and pages move under the mark: it follows them frame by frame.
    connect(window, &QQuickWindow::afterAnimating, this, &KeyboardFocusMark::Update);
}

bool KeyboardFocusMark::eventFilter(QObject* watched, QEvent* event)
{
    // The window sends events while it is being destroyed, when it is a QQuickWindow no more: it
    // is compared as the QObject it still is (a QPointer<QQuickWindow> would cast it down).
    if (watched != _watched)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!_keyboard) {
            _keyboard = true;
            Update();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        if (_keyboard) {
            _keyboard = false;
            Update();
        }
        break;
    default:
        break;
    }
    return false;
}

QQuickItem* KeyboardFocusMark::MarkedItem(QQuickItem* focused)
{
    if (!focused)
        return nullptr;
    // A list with the focus: its current row.
    if (focused->inherits("QQuickItemView")) {
        auto* row = focused->property("currentItem").value<QQuickItem*>();
        return row && IsShownAlongItsChain(row) ? row : nullptr;
    }
    // A control on the Tab chain, or a text field (inside a spin box or a search box, say).
    if (focused->activeFocusOnTab() || focused->inherits("QQuickTextInput") || focused->inherits("QQuickTextEdit"))
        return focused;
    // A list passes its focus on to its current row (or to an item inside it): the row.
    for (QQuickItem* item = focused; item; item = item->parentItem()) {
        QQuickItem* content = item->parentItem();
        QQuickItem* view = content ? content->parentItem() : nullptr;
        if (view && view->inherits("QQuickItemView") && view->property("currentItem").value<QQuickItem*>() == item)
            return item;
    }
    return nullptr;
}

void KeyboardFocusMark::Update()
{
    if (!_window || !_frame)
        return;
    QQuickItem* target = _keyboard ? MarkedItem(_window->activeFocusItem()) : nullptr;
    if (target && !IsShownAlongItsChain(target))
        target = nullptr;
    _target = target;
    _shown = target != nullptr;
    if (!target) {
        _frame->setVisible(false);
        return;
    }
    QRectF rect = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
    // Inside every clipping ancestor (a list's viewport), as far as the row shows.
    for (QQuickItem* parent = target->parentItem(); parent; parent = parent->parentItem())
        if (parent->clip())
            rect &= parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height()));
    if (rect.isEmpty()) {
        _frame->setVisible(false);
        return;
    }
    rect.adjust(-Outset, -Outset, Outset, Outset);
    rect &= QRectF(QPointF(0, 0), QSizeF(_window->width(), _window->height()));
    _frame->setPosition(rect.topLeft());
    _frame->setSize(rect.size());
    _frame->setVisible(true);
}

} // namespace Qorvalynx::Controls
