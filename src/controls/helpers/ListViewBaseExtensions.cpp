/*
 * Finds the row of a Qt Quick item view that holds a given model value and brings it into view. A
 * scroll by item first turns the value into a row through IndexOfItem, then calls the view's own
 * methods by name through the meta-object system. The asynchronous variants are coroutines that
 * wait for the scroll viewer's offsets to change. ScrollToItem builds on them: it gets the row
 * created, jumps near it and animates the rest.
 */
#include "controls/helpers/ListViewBaseExtensions.h"

#include "controls/AsyncCompletion.h"
#include "controls/helpers/DependencyObjectExtensions.h"
#include "controls/helpers/ScrollViewerExtensions.h"

#include <QAbstractItemModel>
#include <QJSValue>
#include <QMetaEnum>
#include <QPointer>

namespace Qorvalynx::Controls {

namespace {

// The first row that matches wins, so of duplicate values the lowest row is returned. Only
// top-level rows are searched, in column 0.
int IndexInModel(const QAbstractItemModel* model, const QVariant& item)
{
    const QHash<int, QByteArray> roles = model->roleNames();
    int role = Qt::DisplayRole;
    // The order matters: a model with both roles is compared by "item". Without either, the
    // display role stays in use.
    for (const QByteArray& name : {QByteArrayLiteral("item"), QByteArrayLiteral("modelData")}) {
        const int found = roles.key(name, -1);
        if (found >= 0) {
            role = found;
            break;
        }
    }
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (ListViewBaseExtensions::IsSameItem(model->data(model->index(row, 0), role), item))
            return row;
    }
    return -1;
}

// The call is resolved by name at run time, so the argument types must fit the view's signature;
// the mode therefore travels as a plain int.
void PositionViewAtIndex(QQuickItem* list, int index, int mode)
{
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, mode));
}

double ViewOffset(const QQuickItem* list, const char* name)
{
    return list->property(name).toDouble();
}

} // namespace

// Objects are compared by address, and an object never equals a plain value. Everything else goes
// by QVariant's ==, which also compares across number types: int 3 and double 3.0 are the same
// item.
bool ListViewBaseExtensions::IsSameItem(const QVariant& left, const QVariant& right)
{
    const bool leftObject = left.metaType().flags().testFlag(QMetaType::PointerToQObject);
    const bool rightObject = right.metaType().flags().testFlag(QMetaType::PointerToQObject);
    if (leftObject || rightObject)
        return leftObject && rightObject && left.value<QObject*>() == right.value<QObject*>();
    return left == right;
}

// Looked up in the view's meta-object, so the list must not be null. A view without the
// enumeration yields 0, and a name it does not know yields -1 from keyToValue.
int ListViewBaseExtensions::PositionMode(const QQuickItem* list, const char* name)
{
    const QMetaObject* meta = list->metaObject();
    const int index = meta->indexOfEnumerator("PositionMode");
    if (index < 0)
        return 0;
    return meta->enumerator(index).keyToValue(name);
}

int ListViewBaseExtensions::IndexOfItem(QQuickItem* list, const QVariant& item)
{
    if (!list || !item.isValid())
        return -1;
    QVariant model = list->property("model");
    // A model assigned from script can arrive wrapped in a QJSValue. Unwrapping it lets an array
    // or a number reach the matching case below.
    if (model.metaType() == QMetaType::fromType<QJSValue>())
        model = model.value<QJSValue>().toVariant();
    if (auto* itemModel = qobject_cast<QAbstractItemModel*>(model.value<QObject*>()))
        return IndexInModel(itemModel, item);
    if (model.metaType() == QMetaType::fromType<QVariantList>()) {
        const QVariantList values = model.toList();
        for (qsizetype row = 0; row < values.size(); ++row) {
            if (IsSameItem(values.at(row), item))
                return static_cast<int>(row);
        }
        return -1;
    }
    // For a count the item is its own row: with model 5, item 3 gives 3, while item 5 gives -1.
    // canConvert only speaks for the types, so the flags from toInt decide whether the values
    // really are numbers.
    if (model.canConvert<int>() && item.canConvert<int>() && !model.value<QObject*>()) {
        bool countOk = false;
        bool rowOk = false;
        const int count = model.toInt(&countOk);
        const int row = item.toInt(&rowOk);
        if (countOk && rowOk && row >= 0 && row < count)
            return row;
    }
    return -1;
}

// A null list or an unknown item ends at the index check. The container stays null when the view
// has no delegate for the row, which ScrollToItem takes as the sign to scroll there first.
QQuickItem* ListViewBaseExtensions::ContainerFromItem(QQuickItem* list, const QVariant& item)
{
    const int index = IndexOfItem(list, item);
    if (index < 0)
        return nullptr;
    QQuickItem* container = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, container), Q_ARG(int, index));
    return container;
}

void ListViewBaseExtensions::ScrollIntoView(QQuickItem* list, const QVariant& item)
{
    const int index = IndexOfItem(list, item);
    if (index >= 0)
        PositionViewAtIndex(list, index, PositionMode(list, "Beginning"));
}

void ListViewBaseExtensions::ScrollToIndex(QQuickItem* list, int index)
{
    if (!list || index < 0)
        return;
    PositionViewAtIndex(list, index, PositionMode(list, "Contain"));
}

QCoro::Task<> ListViewBaseExtensions::ScrollIntoViewAsync(QQuickItem* list, QVariant item)
{
    QQuickItem* scrollViewer = DependencyObjectExtensions::GetScrollViewer(list);
    if (!scrollViewer || IndexOfItem(list, item) < 0)
        co_return;
    // The watcher has to exist before the scroll, because the view can move within the call and
    // the signal would otherwise be missed. If the item already lies at the beginning, both
    // offsets stay equal and no signal comes, so the comparison below prevents an endless wait.
    AsyncCompletion<bool> changed;
    ViewChangedWatcher watcher(scrollViewer, [changed]() mutable { changed.SetResult(true); });
    const double x = ViewOffset(scrollViewer, "contentX");
    const double y = ViewOffset(scrollViewer, "contentY");
    ScrollIntoView(list, item);
    // The view positions itself at once; when it stayed where it was no change is coming.
    if (!changed.IsCompleted() && ViewOffset(scrollViewer, "contentX") == x && ViewOffset(scrollViewer, "contentY") == y)
        co_return;
    co_await changed;
}

QCoro::Task<> ListViewBaseExtensions::ScrollToItem(QQuickItem* list, QVariant item)
{
    // The list and its viewer can be destroyed while the coroutine is suspended, so both are held
    // weakly and tested again after each wait.
    QPointer<QQuickItem> guard = list;
    QPointer<QQuickItem> scrollViewer = DependencyObjectExtensions::GetScrollViewer(list);
    if (!scrollViewer)
        co_return;
    bool notRealised = false;
    double horizontalOffset = 0;
    QQuickItem* container = ContainerFromItem(list, item);
    if (!container) {
        if (IndexOfItem(list, item) < 0)
            co_return;
        notRealised = true;
        // Remembered before the scroll so that the later jump can return to the same horizontal
        // position.
        horizontalOffset = ViewOffset(scrollViewer, "contentX");
        auto scrolled = ScrollIntoViewAsync(list, item);
        co_await std::move(scrolled);
        if (!guard || !scrollViewer)
            co_return;
        container = ContainerFromItem(list, item);
        if (!container)
            co_return;
    }
    // Mapped to the content item, the corner can be used directly as contentX and contentY. It is
    // computed before the jump, and the container is not used afterwards, since a view may release
    // rows that leave its visible area.
    auto* content = scrollViewer->property("contentItem").value<QQuickItem*>();
    const QPointF position = container->mapToItem(content ? content : scrollViewer.data(), QPointF(0, 0));
    if (notRealised) {
        // With a view 400 high and a row at 5000, this jumps to 4200 and leaves 800 to animate.
        // Near the top the result can be negative; ChangeView clamps it to the scroll range.
        auto jumped = ScrollViewerExtensions::ChangeViewAsync(scrollViewer, horizontalOffset, position.y() - 2 * list->height(), true);
        co_await std::move(jumped);
        if (!guard || !scrollViewer)
            co_return;
    }
    ScrollViewerExtensions::ChangeView(scrollViewer, position.x(), position.y(), false);
}

} // namespace Qorvalynx::Controls
