/*
 * Shows groups and their children as rows of one list, built from a custom or default template.
 * The group source fills an item model, and a row-kind model on top of it is what the list shows.
 * The template is applied when the component completes or, if that gave no result, when the item
 * enters a window. Scrolling looks up an item's row in the item model, and taps go the other way,
 * from row to item, before the matching signal and command run.
 */
#include "controls/lists/GroupListView.h"
#include "controls/ControlTemplate.h"

#include "controls/CommandHelper.h"
#include "controls/helpers/ListViewBaseExtensions.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/QmlCallGuard.h"

#include <QQmlContext>
#include <QJSValue>
#include <QQmlEngine>
#include <chrono>
#include <qcoro/qcorotimer.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace Qorvalynx::Controls {

GroupListView::GroupListView(QQuickItem* parent)
    : QQuickItem(parent), _items(new GroupedItemsModel(this)), _rows(new RowKindModel(this))
{
    // Linked once: later sources are loaded into the same item model, so the row model need not be
    // pointed elsewhere.
    _rows->SetSource(_items);
}

void GroupListView::SetRowKindOf(RowKindSelector* selector)
{
    if (_rows->RowKindOf() == selector)
        return;
    _rows->SetRowKindOf(selector);
    emit TemplatesChanged();
}

void GroupListView::SetGroupItemsSource(const QVariant& source)
{
    // A source that is no collection fails here and changes nothing.
    _items->SetGroupItemsSource(source, _itemsPath);
    _groupItemsSource = source;
    emit GroupItemsSourceChanged();
}

void GroupListView::SetGroupItemsSourceFromMarkup(const QVariant& source)
{
    try {
        // A JavaScript value is unwrapped first, so the model receives the list inside. An
        // exception from the setter is turned into a script error, since it must not pass through
        // the engine.
        SetGroupItemsSource(source.metaType() == QMetaType::fromType<QJSValue>() ? source.value<QJSValue>().toVariant() : source);
    } catch (const std::exception& error) {
        if (QQmlEngine* engine = qmlEngine(this))
            engine->throwError(QString::fromUtf8(error.what()));
        else
            qWarning("GroupListView: %s", error.what());
    }
}

void GroupListView::SetItemsPath(const QString& path)
{
    if (_itemsPath == path)
        return;
    // Read when the groups are set next: a change alone rebuilds nothing.
    _itemsPath = path;
    emit ItemsPathChanged();
}

void GroupListView::SetListTemplate(QQmlComponent* component)
{
    if (_listTemplate == component)
        return;
    // Takes effect only if set before the template is applied; a list already built stays as it
    // is.
    _listTemplate = component;
    emit ListTemplateChanged();
}

void GroupListView::componentComplete()
{
    QQuickItem::componentComplete();
    // Keeps itemChange() from applying a template before QML has assigned the initial properties,
    // listTemplate among them.
    _completed = true;
    OnApplyTemplate();
}

void GroupListView::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Leaving a scene also raises this change, but with a null window, and is ignored.
    if (change == ItemSceneChange && value.window && _completed)
        OnApplyTemplate();
}

void GroupListView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (_templateRoot)
        _templateRoot->setSize(newGeometry.size());
}

void GroupListView::OnApplyTemplate()
{
    // Both completion and entering a window lead here, so the template is applied at most once.
    if (_templateRoot)
        return;
    QQmlEngine* engine = qmlEngine(this);
    if (!engine)
        return;
    QQmlComponent* component = _listTemplate;
    // Owns the default component until this function returns. The item created from it does not
    // need the component afterwards.
    std::unique_ptr<QQmlComponent> defaultTemplate;
    if (!component) {
        defaultTemplate = std::make_unique<QQmlComponent>(
            engine, QUrl(u"qrc:/Qorvalynx/Controls/GroupListViewTemplate.qml"_s), QQmlComponent::PreferSynchronous);
        component = defaultTemplate.get();
    }
    QQuickItem* root = ApplyControlTemplate(this, *component);
    if (!root)
        return;
    _templateRoot = root;
    // findChild() searches descendants only, so a template whose root is itself the list needs the
    // separate name check.
    QQuickItem* part = root->objectName() == ListViewPartName ? root : root->findChild<QQuickItem*>(ListViewPartName);
    // A part of another kind counts as missing.
    _listView = part && part->inherits("QQuickListView") ? part : nullptr;
    emit ListViewChanged();
}

// Takes the group by value, because the coroutine resumes after the caller's own variable may be
// gone.
QCoro::Task<> GroupListView::AnimateGroupWithTop(QVariant group)
{
    if (!group.isValid() || group.isNull())
        co_return;
    // The view can be destroyed during the wait. This guard lives in the coroutine's frame, so it
    // can be tested before a member is touched.
    QPointer<GroupListView> self(this);
    co_await QCoro::sleepFor(100ms);
    if (!self || !_listView)
        co_return;
    // Looked up after the wait, so rows added or removed in the meantime are counted.
    const int row = _items->IndexOfItem(group);
    if (row >= 0)
        QMetaObject::invokeMethod(_listView, "positionViewAtIndex", Q_ARG(int, row),
                                  Q_ARG(int, ListViewBaseExtensions::PositionMode(_listView, "Beginning")));
}

void GroupListView::animateGroupWithTop(const QVariant& group)
try {
    // Captures nothing and takes the view and group as parameters, which are copied into the
    // coroutine's frame; captures would live in the lambda object, which is gone when the
    // coroutine resumes. Nothing awaits the returned task, so exceptions after the wait are caught
    // and logged inside it.
    auto run = [](QPointer<GroupListView> view, QVariant group) -> QCoro::Task<> {
        try {
            if (view) {
                auto animation = view->AnimateGroupWithTop(group);
                co_await animation;
            }
        } catch (...) {
            Infrastructure::ExceptionLogger::HandleException(std::current_exception());
        }
    };
    run(this, group);
}
QORV_QML_CATCH()

void GroupListView::ScrollIntoView(const QVariant& item, int alignment)
try {
    if (!item.isValid() || item.isNull() || !_listView)
        return;
    const int row = _items->IndexOfItem(item);
    if (row < 0)
        return;
    // Leading puts the row at the top of the view. Other values use "Contain", which moves the
    // list only as far as needed to make the row fully visible.
    const int mode = ListViewBaseExtensions::PositionMode(
        _listView, alignment == static_cast<int>(ScrollAlignment::Leading) ? "Beginning" : "Contain");
    QMetaObject::invokeMethod(_listView, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, mode));
}
QORV_QML_CATCH()

void GroupListView::OnItemTapped(int row)
try {
    const QVariant item = _items->ItemAt(row);
    if (!item.isValid())
        return;
    // Cleared before the signals and commands, so the tapped row does not stay current.
    if (_listView)
        _listView->setProperty("currentIndex", -1);
    QByteArray type;
    // An object is named by its actual class, even when the variant holds a base pointer; another
    // value by its metatype, so a string gives "QString". The name has to match the form kept in
    // GroupTypes().
    if (QObject* object = item.value<QObject*>())
        type = object->metaObject()->className();
    else
        type = item.metaType().name();
    // The type decides: a child of a group's type counts as a group.
    if (_items->GroupTypes().contains(type)) {
        emit GroupClick(item);
        CommandHelper::TryExecute(_groupClickCommand, item);
    } else {
        emit GroupChildClick(item);
        CommandHelper::TryExecute(_groupChildClickCommand, item);
    }
}
QORV_QML_CATCH()

// The look goes first, while the bindings that read this control can still reach it.
GroupListView::~GroupListView()
{
    delete _templateRoot.data();
}

} // namespace Qorvalynx::Controls
