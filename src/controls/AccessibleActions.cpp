#include "controls/AccessibleActions.h"

#include "foundation/infrastructure/QmlCallGuard.h"

#include <QAccessible>
#include <QMetaMethod>
#include <QMetaType>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <functional>
#include <QtQml/qqml.h>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

QObject* AccessibleAttachedOf(QQuickItem* item, bool create)
{
    // Qt keeps the attached type private; its meta-object is found by its registered name.
    static const QQmlAttachedPropertiesFunc attachedFunction = [] {
        const QMetaObject* type = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
        return type ? qmlAttachedPropertiesFunction(nullptr, type) : QQmlAttachedPropertiesFunc(nullptr);
    }();
    if (!item || !attachedFunction)
        return nullptr;
    return qmlAttachedPropertiesObject(item, attachedFunction, create);
}

bool ConnectPressAction(QQuickItem* item, QObject* receiver, const char* slot)
{
    QObject* attached = AccessibleAttachedOf(item, true);
    if (!attached || !receiver)
        return false;
    const QByteArray slotSignature = QByteArray::number(QSLOT_CODE) + slot;
    return QObject::connect(attached, SIGNAL(pressAction()), receiver, slotSignature.constData(), Qt::UniqueConnection);
}

QString ShownText(const QQuickItem* item, const QString& separator)
{
    QStringList parts;
    const auto collect = [&parts](const auto& self, const QQuickItem* at) -> void {
        if (!at || !at->isVisible())
            return;
        const QVariant text = at->property("text");
        // An item with a text of its own says it (a button whose text is empty shows what its
        // content holds, read below).
        if (text.typeId() == QMetaType::QString && at->property("font").isValid() && !text.toString().trimmed().isEmpty()) {
            const QString shown = text.toString().trimmed();
            const bool saysSomething = std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetterOrNumber(); });
            if (shown.size() > 1 || saysSomething)
                parts << shown;
            return;
        }
        for (const QQuickItem* child : at->childItems())
            self(self, child);
    };
    collect(collect, item);
    return parts.join(separator);
}

bool IsNamingRole(int role)
{
    switch (QAccessible::Role(role)) {
    case QAccessible::Button:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropGrid:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::PageTab:
    case QAccessible::ListItem:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::AlertMessage:
        return true;
    default:
        return false;
    }
}

namespace {

// The texts of the project (TextBlock) know whether they are said by what holds them.
constexpr const char* SaidByContainer = "saidByContainer";

void ForEachItem(QQuickItem* item, const std::function<void(QQuickItem*)>& visit)
{
    if (!item)
        return;
    visit(item);
    for (QQuickItem* child : item->childItems())
        ForEachItem(child, visit);
}

} // namespace

void MarkTextsSaid(QQuickItem* item)
{
    ForEachItem(item, [item](QQuickItem* at) {
        if (at != item && at->inherits("QQuickText") && at->property(SaidByContainer).isValid() && !at->property(SaidByContainer).toBool())
            at->setProperty(SaidByContainer, true);
    });
}

RowAccessibleName::RowAccessibleName(QQuickItem* row, bool nameRow) : QObject(row), _row(row), _nameRow(nameRow)
{
    if (QObject* attached = AccessibleAttachedOf(row, true); nameRow && attached && attached->property("role").toInt() == QAccessible::NoRole)
        attached->setProperty("role", int(QAccessible::ListItem));
    Watch();
    ScheduleUpdate();
}

RowAccessibleName::~RowAccessibleName() = default;

void RowAccessibleName::Watch()
{
    QQuickItem* content = _row->parentItem();
    _view = content ? content->parentItem() : nullptr;
    const auto update = [this] { UpdateShown(); };
    connect(_row, &QQuickItem::xChanged, this, update);
    connect(_row, &QQuickItem::yChanged, this, update);
    connect(_row, &QQuickItem::widthChanged, this, update);
    connect(_row, &QQuickItem::heightChanged, this, update);
    connect(_row, &QQuickItem::visibleChanged, this, update);
    if (_view) {
        connect(_view, &QQuickItem::widthChanged, this, update);
        connect(_view, &QQuickItem::heightChanged, this, update);
        connect(_view, SIGNAL(contentXChanged()), this, SLOT(UpdateShown()));
        connect(_view, SIGNAL(contentYChanged()), this, SLOT(UpdateShown()));
    }
}

void RowAccessibleName::Follow(QObject* source)
{
    if (_source == source)
        return;
    for (const QMetaObject::Connection& connection : std::as_const(_connections))
        disconnect(connection);
    _connections.clear();
    _source = source;
    if (source) {
        const QMetaObject* meta = source->metaObject();
        const QMetaMethod update = metaObject()->method(metaObject()->indexOfSlot("ScheduleUpdate()"));
        for (int i = 0; i < meta->propertyCount(); ++i)
            if (const QMetaProperty property = meta->property(i); property.hasNotifySignal())
                _connections << connect(source, property.notifySignal(), this, update);
    }
    ScheduleUpdate();
}

void RowAccessibleName::ScheduleUpdate()
try {
    // The row's texts follow the item through bindings: the name is read once they have.
    if (_pending)
        return;
    _pending = true;
    QMetaObject::invokeMethod(this, &RowAccessibleName::Update, Qt::QueuedConnection);
}
QORV_QML_CATCH()

void RowAccessibleName::Update()
{
    _pending = false;
    if (!_row)
        return;
    // The list tells the row when it keeps it for reuse and when it uses it again (its attached
    // object, made once the row is in the list).
    if (!_pooled) {
        for (QObject* child : _row->children())
            if (child->inherits("QQuickItemViewAttached")) {
                connect(child, SIGNAL(pooled()), this, SLOT(OnPooled()), Qt::UniqueConnection);
                connect(child, SIGNAL(reused()), this, SLOT(OnReused()), Qt::UniqueConnection);
            }
    }
    MarkTextsSaid(_row);
    QObject* attached = _nameRow ? AccessibleAttachedOf(_row, false) : nullptr;
    if (attached) {
        // A row with no item to follow follows its texts.
        if (!_source)
            ForEachItem(_row, [this](QQuickItem* item) {
                if (item->inherits("QQuickText"))
                    connect(item, SIGNAL(textChanged(QString)), this, SLOT(ScheduleUpdate()), Qt::UniqueConnection);
            });
        const QString name = ShownText(_row);
        if (attached->property("name").toString() != name)
            attached->setProperty("name", name);
    }
    UpdateShown();
}

void RowAccessibleName::OnPooled()
{
    _pooled = true;
    UpdateShown();
}

void RowAccessibleName::OnReused()
{
    _pooled = false;
    UpdateShown();
    ScheduleUpdate();
}

void RowAccessibleName::UpdateShown()
try {
    if (!_row)
        return;
    // A row that shows nothing to say (a spacer, a picture alone) is no stop either.
    const QObject* attached = _nameRow ? AccessibleAttachedOf(_row, false) : nullptr;
    bool shown = !_pooled && _row->isVisible() && _row->width() > 0 && _row->height() > 0
                 && (!attached || !attached->property("name").toString().isEmpty());
    if (shown && _view) {
        const QRectF at = _row->mapRectToItem(_view, QRectF(0, 0, _row->width(), _row->height()));
        shown = at.intersects(QRectF(0, 0, _view->width(), _view->height()));
    }
    SetShown(shown);
}
QORV_QML_CATCH()

void RowAccessibleName::SetShown(bool shown)
{
    if (_shown == shown)
        return;
    _shown = shown;
    if (shown) {
        for (const QPointer<QObject>& attached : std::as_const(_hidden))
            if (attached)
                attached->setProperty("ignored", false);
        _hidden.clear();
        return;
    }
    // Off the tree: the row and every accessible item inside it (a text, a button of the row).
    ForEachItem(_row, [this](QQuickItem* item) {
        QObject* attached = AccessibleAttachedOf(item, item == _row);
        if (attached && !attached->property("ignored").toBool()) {
            attached->setProperty("ignored", true);
            _hidden << attached;
        }
    });
}

namespace {

QStringList& AnnouncementLog()
{
    static QStringList log;
    return log;
}

} // namespace

void Announce(QQuickItem* item, const QString& text)
{
    if (!item || text.trimmed().isEmpty())
        return;
    QStringList& log = AnnouncementLog();
    log << text;
    if (log.size() > 50)
        log.removeFirst();
    // The bridge tells a screen reader that the alert shows (it reads an alert that appears);
    // other platforms hear the alert event itself.
    QAccessibleEvent shown(item, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QAccessibleEvent alert(item, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QStringList Announcements()
{
    return AnnouncementLog();
}

void AccessibleAlert::SetTarget(QQuickItem* target)
{
    if (_target == target)
        return;
    _target = target;
    Apply(_shown);
    emit TargetChanged();
}

void AccessibleAlert::SetText(const QString& text)
{
    if (_text == text)
        return;
    _text = text;
    Apply(_shown);
    emit TextChanged();
}

void AccessibleAlert::SetShown(bool shown)
{
    if (_shown == shown)
        return;
    _shown = shown;
    Apply(shown);
    emit ShownChanged();
}

void AccessibleAlert::componentComplete()
{
    _complete = true;
    if (!_target)
        _target = qobject_cast<QQuickItem*>(parent());
    Apply(_shown);
}

void AccessibleAlert::Apply(bool announce)
try {
    if (!_complete || !_target)
        return;
    QObject* attached = AccessibleAttachedOf(_target, true);
    if (!attached)
        return;
    attached->setProperty("role", int(QAccessible::AlertMessage));
    attached->setProperty("name", _text);
    MarkTextsSaid(_target);
    if (announce && _shown && _target->isVisible())
        Announce(_target, _text);
}
QORV_QML_CATCH()

namespace {

// Assistive technology reads a window's tree from the window's accessible object: its first query
// is where the window's keeper starts. (Qt's own factory answers for items; a window's own class is
// asked here first.)
QAccessibleInterface* WatchTreeReads(const QString&, QObject* object)
{
    if (auto* window = qobject_cast<QQuickWindow*>(object); window && !window->findChild<AccessibleTreeKeeper*>(QString(), Qt::FindDirectChildrenOnly))
        new AccessibleTreeKeeper(window);
    return nullptr;
}

} // namespace

void AccessibleTreeKeeper::Install()
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(&WatchTreeReads);
}

void AccessibleTreeKeeper::Refresh(QQuickWindow* window)
{
    if (auto* keeper = window ? window->findChild<AccessibleTreeKeeper*>(QString(), Qt::FindDirectChildrenOnly) : nullptr)
        keeper->Sweep();
}

AccessibleTreeKeeper::AccessibleTreeKeeper(QQuickWindow* window) : QObject(window), _window(window)
{
    connect(window, &QQuickWindow::frameSwapped, this, &AccessibleTreeKeeper::Schedule);
    connect(window, &QQuickWindow::afterAnimating, this, &AccessibleTreeKeeper::Schedule);
    Schedule();
}

void AccessibleTreeKeeper::Schedule()
{
    // At most a few times a second while the window changes; never while it stands still.
    if (std::exchange(_pending, true))
        return;
    QTimer::singleShot(50, this, [this] {
        _pending = false;
        Sweep();
    });
}

void AccessibleTreeKeeper::Sweep()
try {
    if (!_window || !_window->contentItem())
        return;
    QSet<QObject*> offTree;
    const QRectF windowRect(QPointF(0, 0), QSizeF(_window->size()));
    // Down the tree with what of the window the item's ancestors leave to be seen and their opacity.
    const std::function<void(QQuickItem*, const QRectF&, qreal, bool)> walk = [&](QQuickItem* item, const QRectF& clip, qreal opacity,
                                                                                  bool hidden) {
        opacity *= item->opacity();
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // A row its list does not show hides all it holds.
        for (QObject* child : item->children())
            if (const auto* row = qobject_cast<RowAccessibleName*>(child); row && !row->IsShown())
                hidden = true;
        const bool shown = !hidden && item->isVisible() && opacity >= 0.05 && item->width() > 0 && item->height() > 0
                           && (rect & clip).width() >= 1 && (rect & clip).height() >= 1;
        if (QObject* attached = AccessibleAttachedOf(item, false)) {
            if (!shown)
                offTree.insert(attached);
            else if (_hidden.contains(attached)) {
                _hidden.remove(attached);
                attached->setProperty("ignored", false);
            }
        }
        if (!item->isVisible())
            return;
        const QRectF inner = item->clip() || item->inherits("QQuickFlickable") ? clip & rect : clip;
        for (QQuickItem* child : item->childItems())
            walk(child, inner, opacity, hidden);
    };
    walk(_window->contentItem(), windowRect, 1.0, false);
    for (QObject* attached : std::as_const(offTree))
        if (!_hidden.contains(attached) && !attached->property("ignored").toBool()) {
            attached->setProperty("ignored", true);
            _hidden.insert(attached, attached);
        }
    // What went away with its item.
    for (auto it = _hidden.begin(); it != _hidden.end();)
        it = it.value() ? std::next(it) : _hidden.erase(it);
}
QORV_QML_CATCH()

bool AccessibleActions::IsSaidAbove(QQuickItem* item) const
try {
    for (QQuickItem* at = item; at; at = at->parentItem()) {
        if (at->inherits("QQuickAbstractButton") || at->inherits("QQuickComboBox"))
            return true;
        if (QObject* attached = AccessibleAttachedOf(at, false); attached && IsNamingRole(attached->property("role").toInt()))
            return true;
    }
    return false;
}
QORV_QML_CATCH(false)

bool AccessibleActions::SaysSomething(const QString& text) const
try {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}
QORV_QML_CATCH(false)

void AccessibleActions::Click(QObject* control)
try {
    auto* item = qobject_cast<QQuickItem*>(control);
    if (!item || !item->isEnabled())
        return;
    if (control->property("checkable").toBool()) {
        const bool checked = control->property("checked").toBool();
        // A checked button of an exclusive group stays checked, as under the pointer.
        if (!checked || !control->property("autoExclusive").toBool()) {
            // The button's own toggle keeps a binding of its check (a view model's value) in place.
            QMetaObject::invokeMethod(control, "toggle");
            if (control->property("checked").toBool() != checked)
                QMetaObject::invokeMethod(control, "toggled");
        }
    }
    QMetaObject::invokeMethod(control, "clicked");
}
QORV_QML_CATCH()

PressAction::PressAction(QObject* parent) : QObject(parent)
{
}

void PressAction::SetTarget(QQuickItem* target)
{
    _targetSet = true;
    if (_target == target)
        return;
    _target = target;
    Link();
    emit TargetChanged();
}

void PressAction::componentComplete()
{
    if (!_targetSet && !_target) {
        _target = qobject_cast<QQuickItem*>(parent());
        Link();
        emit TargetChanged();
    }
}

void PressAction::Link()
{
    if (_linked)
        disconnect(_linked, nullptr, this, nullptr);
    _linked = nullptr;
    if (!_target)
        return;
    if (ConnectPressAction(_target, this, "OnPress()"))
        _linked = AccessibleAttachedOf(_target, false);
}

void PressAction::OnPress()
{
    if (_target && _target->isEnabled() && _target->isVisible())
        emit triggered();
}

void RowPressActions::SetView(QQuickItem* view)
{
    if (_view == view)
        return;
    if (_content)
        disconnect(_content, nullptr, this, nullptr);
    _view = view;
    _content = view ? view->property("contentItem").value<QQuickItem*>() : nullptr;
    if (_content)
        connect(_content, &QQuickItem::childrenChanged, this, &RowPressActions::ScheduleLinkRows);
    LinkRows();
    emit ViewChanged();
}

void RowPressActions::ScheduleLinkRows()
{
    // Rows arrive one by one, and a row's markup may be completed after it joined the list: they
    // are linked once the list has made what it is making.
    if (_linkPending)
        return;
    _linkPending = true;
    QMetaObject::invokeMethod(this, &RowPressActions::LinkRows, Qt::QueuedConnection);
}

void RowPressActions::LinkRows()
{
    _linkPending = false;
    if (!_content)
        return;
    const auto* header = _view ? _view->property("headerItem").value<QQuickItem*>() : nullptr;
    const auto* footer = _view ? _view->property("footerItem").value<QQuickItem*>() : nullptr;
    for (QQuickItem* row : _content->childItems()) {
        if (row == header || row == footer)
            continue;
        // A row the list's delegate gives no accessible role of its own is a list item named by
        // what it shows.
        QObject* attached = AccessibleAttachedOf(row, false);
        if ((!attached || attached->property("role").toInt() == 0) && !row->findChild<RowAccessibleName*>(QString(), Qt::FindDirectChildrenOnly)) {
            new RowAccessibleName(row);
            attached = AccessibleAttachedOf(row, false);
        }
        if (!attached || attached->property("role").toInt() == 0)
            continue;
        // A row that answers the action itself (a clickable area of its own) keeps to that.
        const auto actions = row->findChildren<PressAction*>();
        if (std::any_of(actions.begin(), actions.end(), [row](const PressAction* action) { return action->Target() == row; }))
            continue;
        auto* action = new PressAction(row);
        action->SetTarget(row);
        connect(action, &PressAction::triggered, this, [this, row] { Press(row); });
    }
}

void RowPressActions::Press(QQuickItem* row)
{
    if (!_view || !row)
        return;
    // A reused row stands for another element than when it was made: its place says which.
    int index = -1;
    QMetaObject::invokeMethod(_view, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, row->x() + row->width() / 2),
                              Q_ARG(qreal, row->y() + row->height() / 2));
    if (index >= 0)
        emit rowPressed(index);
}

} // namespace Qorvalynx::Controls
