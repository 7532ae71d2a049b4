#include "controls/PopupHelper.h"

#include "controls/AsyncCompletion.h"
#include "controls/helpers/DependencyObjectExtensions.h"

#include <QMouseEvent>

#include <QQuickItem>
#include <QQuickWindow>

namespace Qorvalynx::Controls {

namespace {

bool IsOverlay(const QQuickItem* item)
{
    return item->inherits("QQuickOverlay");
}

} // namespace

namespace Detail {

// The layer of a docked pane: covers the window, holds the control at one edge and closes on a
// press outside it.
class PaneHost : public QQuickItem
{
public:
    PaneHost(QQuickWindow* window, QQuickItem* control, bool showLeft, std::function<void()> closed)
        : QQuickItem(window->contentItem()), _control(control), _showLeft(showLeft), _closed(std::move(closed))
    {
        setObjectName(QStringLiteral("PaneHost"));
        setZ(1e6);
        setAcceptedMouseButtons(Qt::AllButtons);
        _previousParent = control->parentItem();
        control->setParentItem(this);
        const auto relayout = [this] { Layout(); };
        connect(window, &QQuickWindow::widthChanged, this, relayout);
        connect(window, &QQuickWindow::heightChanged, this, relayout);
        connect(control, &QQuickItem::widthChanged, this, relayout);
        connect(control, &QObject::destroyed, this, [this] { Close(); });
        Layout();
        PopupHelper::RegisterOpenPopup(this);
    }

    QQuickItem* Control() const { return _control; }

    void Close()
    {
        if (_closing)
            return;
        _closing = true;
        PopupHelper::UnregisterOpenPopup(this);
        if (_control)
            _control->setParentItem(_previousParent);
        setVisible(false);
        deleteLater();
        if (auto closed = std::move(_closed))
            closed();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPointF point = event->position();
        if (_control && _control->contains(mapToItem(_control, point))) {
            event->ignore();
            return;
        }
        event->accept();
        Close();
    }

private:
    void Layout()
    {
        QQuickWindow* host = window();
        if (!host || !_control)
            return;
        setSize(QSizeF(host->width(), host->height()));
        _control->setHeight(host->height());
        _control->setY(0);
        _control->setX(_showLeft ? 0 : host->width() - _control->width());
    }

    QPointer<QQuickItem> _control;
    QPointer<QQuickItem> _previousParent;
    bool _showLeft;
    bool _closing = false;
    std::function<void()> _closed;
};

} // namespace Detail

using Detail::PaneHost;

QList<QPointer<QQuickItem>>& PopupHelper::OpenPopups()
{
    static QList<QPointer<QQuickItem>> popups;
    return popups;
}

void PopupHelper::RegisterOpenPopup(QQuickItem* popupRoot)
{
    if (!OpenPopups().contains(popupRoot))
        OpenPopups().append(popupRoot);
}

void PopupHelper::UnregisterOpenPopup(QQuickItem* popupRoot)
{
    OpenPopups().removeAll(popupRoot);
}

bool PopupHelper::IsPopupVisible(QQuickWindow* window)
{
    if (!window)
        return false;
    OpenPopups().removeAll(nullptr);
    for (const auto& popup : OpenPopups()) {
        if (popup->window() == window && popup->isVisible())
            return true;
    }
    const auto children = window->contentItem()->childItems();
    for (QQuickItem* child : children) {
        if (!IsOverlay(child))
            continue;
        const auto layer = child->childItems();
        for (QQuickItem* item : layer) {
            if (item->isVisible())
                return true;
        }
    }
    return false;
}

void PopupHelper::ShowPane(QQuickItem* control, bool showLeft, std::function<void()> closed, QQuickWindow* window)
{
    if (!control)
        return;
    if (dynamic_cast<PaneHost*>(control->parentItem()))
        return;
    if (!window)
        window = control->window() ? control->window() : DependencyObjectExtensions::CurrentWindow();
    if (!window)
        return;
    new PaneHost(window, control, showLeft, std::move(closed));
}

QCoro::Task<> PopupHelper::ShowPaneAsync(QQuickItem* control, bool showLeft, QQuickWindow* window)
{
    AsyncCompletion<bool> closed;
    QPointer<QQuickItem> guard = control;
    ShowPane(control, showLeft, [closed]() mutable { closed.SetResult(true); }, window);
    if (!guard || !dynamic_cast<PaneHost*>(guard->parentItem()))
        co_return;
    co_await closed;
}

void PopupHelper::ClosePane(QQuickItem* control)
{
    if (auto* host = control ? dynamic_cast<PaneHost*>(control->parentItem()) : nullptr)
        host->Close();
}

bool PopupHelper::IsPopupVisible()
{
    return IsPopupVisible(DependencyObjectExtensions::CurrentWindow());
}

bool PopupHelper::IsPopup(const QQuickItem* item)
{
    return item && (item->inherits("QQuickPopupItem") || OpenPopups().contains(const_cast<QQuickItem*>(item)));
}

QQuickItem* PopupHelper::GetParentPopup(QQuickItem* element)
{
    QQuickItem* outermost = nullptr;
    for (QQuickItem* item : DependencyObjectExtensions::GetAncestors(element, false)) {
        if (IsPopup(item))
            outermost = item;
    }
    return outermost;
}

bool PopupHelper::IsInPopup(QQuickItem* element)
{
    for (QQuickItem* item = element; item; item = item->parentItem()) {
        if (IsOverlay(item) || OpenPopups().contains(item))
            return true;
        if (item->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

} // namespace Qorvalynx::Controls
