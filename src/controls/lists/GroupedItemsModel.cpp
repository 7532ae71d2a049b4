/*
 * Flattens a collection of groups into one row list, each header followed by its children, and
 * keeps it in step with the item models it came from. SetGroupItemsSource builds the rows; from
 * then on, signals of the source model go to the group handlers and signals of a group's child
 * model to the OnRows handlers. Both kinds edit the shared _rows, _groups and per-group count
 * together, because a row position is found by adding up those counts. A range that does not fit
 * the known groups or children leads to a rebuild of that part rather than a partial edit.
 */
#include "controls/lists/GroupedItemsModel.h"

#include "controls/ControlErrors.h"

#include <QMetaProperty>
#include <QSequentialIterable>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

namespace {

// An object is named by its run-time class, so two groups held as plain QObject pointers can still
// differ; other values give the name of their stored type.
QByteArray TypeName(const QVariant& item)
{
    if (QObject* object = item.value<QObject*>())
        return object->metaObject()->className();
    return item.metaType().name();
}

} // namespace

QAbstractItemModel* AsItemModel(const QVariant& value)
{
    // The flag is tested before the conversion, so lists and plain values give null here. A null
    // object pointer passes the flag but also ends as null, through qobject_cast.
    if (!value.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return nullptr;
    return qobject_cast<QAbstractItemModel*>(value.value<QObject*>());
}

QVariant ModelItem(const QAbstractItemModel* model, int row)
{
    const QModelIndex index = model->index(row, 0);
    const auto roles = model->roleNames();
    // Role numbers differ between models, so the role is looked up by its name.
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == "item")
            return model->data(index, it.key());
    }
    return model->data(index, Qt::DisplayRole);
}

GroupedItemsModel::GroupedItemsModel(QObject* parent) : QAbstractListModel(parent) {}

GroupedItemsModel::~GroupedItemsModel()
{
    Clear();
}

bool GroupedItemsModel::IsCollection(const QVariant& value)
{
    if (AsItemModel(value))
        return true;
    // Text and bytes are ruled out before the conversion tests, so that a string counts as one
    // value and not as a sequence of characters or strings.
    if (value.metaType() == QMetaType::fromType<QString>() || value.metaType() == QMetaType::fromType<QByteArray>())
        return false;
    return value.canConvert<QSequentialIterable>() || value.canConvert<QVariantList>();
}

// Takes a snapshot: later changes to the source do not reach the returned list. A value that is no
// collection, such as an invalid one, gives an empty list, so callers need no check of their own.
QVariantList GroupedItemsModel::ToList(const QVariant& value)
{
    QVariantList list;
    if (QAbstractItemModel* model = AsItemModel(value)) {
        for (int row = 0; row < model->rowCount(); ++row)
            list << ModelItem(model, row);
        return list;
    }
    if (value.canConvert<QSequentialIterable>()) {
        const auto iterable = value.value<QSequentialIterable>();
        for (const QVariant& item : iterable)
            list << item;
        return list;
    }
    return value.toList();
}

// Sends no row signals, so outside the destructor it must run between beginResetModel and
// endResetModel. The groups are unwatched before they are freed because their connections hold raw
// Group pointers.
void GroupedItemsModel::Clear()
{
    UnwatchSource();
    for (auto& group : _groups)
        Unwatch(*group);
    _groups.clear();
    _rows.clear();
    _groupTypes.clear();
}

void GroupedItemsModel::SetGroupItemsSource(const QVariant& source, const QString& itemsPath)
{
    // None can come in three forms: an invalid variant, a null one, or an object pointer that is
    // null. Each of them empties the list instead of failing.
    const bool none = !source.isValid() || source.isNull()
                      || (source.metaType().flags().testFlag(QMetaType::PointerToQObject) && !source.value<QObject*>());
    // The check comes before the reset starts, so the exception cannot leave views waiting for the
    // end of a reset.
    if (!none && !IsCollection(source))
        throw ArgumentError(u"The provided items source is not a collection"_s);

    beginResetModel();
    // The watchers of the former groups go with them.
    Clear();
    // The path has to be set before MakeGroup runs, since the watch functions read it from the
    // field.
    _itemsPath = itemsPath;
    if (!none) {
        // Two groups with 2 and 0 children give the rows header, child, child, header, with the
        // second header at row 3.
        for (const QVariant& item : ToList(source)) {
            auto group = MakeGroup(item);
            _rows.push_back(Row{group->item, true});
            for (const QVariant& child : ToList(group->children))
                _rows.push_back(Row{child, false});
            _groups.push_back(std::move(group));
        }
        UpdateGroupTypes();
        // A plain list yields a null model here, so it is shown as it is now and not followed.
        WatchSource(AsItemModel(source));
    }
    endResetModel();
}

// Prepares a group without touching _rows or _groups; the caller adds both. The count must equal
// the number of child rows the caller adds, or the rows of all later groups are computed wrongly.
std::unique_ptr<GroupedItemsModel::Group> GroupedItemsModel::MakeGroup(const QVariant& item)
{
    auto group = std::make_unique<Group>();
    group->item = item;
    group->object = item.value<QObject*>();
    WatchGroup(*group);
    WatchChildren(*group);
    group->count = static_cast<int>(ToList(group->children).size());
    return group;
}

// The set does not record how many groups share a type, so removing one group cannot tell whether
// its type is still in use. It is therefore built again from all groups.
void GroupedItemsModel::UpdateGroupTypes()
{
    _groupTypes.clear();
    for (const auto& group : _groups)
        _groupTypes.insert(TypeName(group->item));
}

void GroupedItemsModel::WatchSource(QAbstractItemModel* source)
{
    _sourceModel = source;
    if (!source)
        return;
    auto& c = _sourceConnections;
    c.push_back(connect(source, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
        // Only top-level rows are groups; rows below another row of a tree model are ignored.
        if (!parent.isValid())
            InsertGroups(first, last);
    }));
    c.push_back(connect(source, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex& parent, int first, int last) {
        if (!parent.isValid())
            RemoveGroups(first, last);
    }));
    c.push_back(connect(source, &QAbstractItemModel::rowsMoved, this,
                        [this](const QModelIndex& parent, int first, int last, const QModelIndex& destinationParent, int row) {
                            if (!parent.isValid() && !destinationParent.isValid())
                                MoveGroups(first, last, row);
                        }));
    c.push_back(connect(source, &QAbstractItemModel::dataChanged, this,
                        [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                            ReplaceChangedGroups(topLeft.row(), bottomRight.row());
                        }));
    c.push_back(connect(source, &QAbstractItemModel::modelReset, this, [this] { RebuildFromSource(); }));
    // A layout change does not say where each row went, so it is handled like a reset.
    c.push_back(connect(source, &QAbstractItemModel::layoutChanged, this, [this] { RebuildFromSource(); }));
    // By the time this signal comes, the object is no longer a usable item model, so the list is
    // emptied without reading from it.
    c.push_back(connect(source, &QObject::destroyed, this, [this] {
        UnwatchSource();
        beginResetModel();
        for (auto& group : _groups)
            Unwatch(*group);
        _groups.clear();
        _rows.clear();
        _groupTypes.clear();
        endResetModel();
    }));
}

void GroupedItemsModel::UnwatchSource()
{
    for (const auto& connection : _sourceConnections)
        disconnect(connection);
    _sourceConnections.clear();
    _sourceModel = nullptr;
}

// Also the fallback when a reported range does not fit the known groups. With no live source model
// it leaves the rows as they are.
void GroupedItemsModel::RebuildFromSource()
{
    QPointer<QAbstractItemModel> source = _sourceModel;
    if (!source)
        return;
    SetGroupItemsSource(QVariant::fromValue<QObject*>(source.data()), _itemsPath);
}

// Gives -1 for a group that is not in the list, for example one still being built by MakeGroup;
// the child handlers then do nothing.
int GroupedItemsModel::IndexOfGroup(const Group* group) const
{
    for (size_t i = 0; i < _groups.size(); ++i) {
        if (_groups[i].get() == group)
            return static_cast<int>(i);
    }
    return -1;
}

// Both ends are included, and each group adds one row for its header. Counts of 2, 0 and 3 give 3
// + 1 + 4 = 8 rows.
int GroupedItemsModel::RowsOfGroups(int first, int last) const
{
    int rows = 0;
    for (int i = first; i <= last; ++i)
        rows += 1 + _groups[i]->count;
    return rows;
}

void GroupedItemsModel::InsertGroups(int first, int last)
{
    const int groupCount = static_cast<int>(_groups.size());
    // The source already holds the new rows while _groups does not, so first may equal the group
    // count, which means appending.
    if (!_sourceModel || first < 0 || first > groupCount || last < first)
        return RebuildFromSource();
    // The new groups are built before the insertion is announced, because beginInsertRows needs
    // the final number of rows, children included.
    std::vector<std::unique_ptr<Group>> added;
    std::vector<Row> rows;
    for (int i = first; i <= last; ++i) {
        auto group = MakeGroup(ModelItem(_sourceModel, i));
        rows.push_back(Row{group->item, true});
        for (const QVariant& child : ToList(group->children))
            rows.push_back(Row{child, false});
        added.push_back(std::move(group));
    }
    // The start is computed while _groups is still in its old state. With counts 2 and 0,
    // inserting at group 1 starts at row 3; a new group with one child then takes rows 3 to 4.
    const int start = GroupRow(first);
    beginInsertRows({}, start, start + static_cast<int>(rows.size()) - 1);
    _rows.insert(_rows.begin() + start, rows.begin(), rows.end());
    _groups.insert(_groups.begin() + first, std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    UpdateGroupTypes();
    endInsertRows();
}

void GroupedItemsModel::RemoveGroups(int first, int last)
{
    if (first < 0 || last >= static_cast<int>(_groups.size()) || last < first)
        return RebuildFromSource();
    const int start = GroupRow(first);
    // The row count has to be taken before the groups are erased, since it comes from their
    // counts.
    const int count = RowsOfGroups(first, last);
    beginRemoveRows({}, start, start + count - 1);
    _rows.erase(_rows.begin() + start, _rows.begin() + start + count);
    for (int i = first; i <= last; ++i)
        Unwatch(*_groups[i]);
    _groups.erase(_groups.begin() + first, _groups.begin() + last + 1);
    UpdateGroupTypes();
    endRemoveRows();
}

// The destination is a position before the move, as in Qt's rowsMoved signal, and may equal the
// group count to mean the end. The type set needs no update, as the same groups remain.
void GroupedItemsModel::MoveGroups(int first, int last, int destination)
{
    const int groupCount = static_cast<int>(_groups.size());
    if (first < 0 || last >= groupCount || last < first || destination < 0 || destination > groupCount)
        return RebuildFromSource();
    // A destination from first to last + 1 leaves the order unchanged, and beginMoveRows would
    // refuse it.
    if (destination >= first && destination <= last + 1)
        return;
    const int start = GroupRow(first);
    const int end = start + RowsOfGroups(first, last) - 1;
    const int destinationRow = GroupRow(destination);
    if (!beginMoveRows({}, start, end, {}, destinationRow))
        return;
    // Groups and rows are rotated alike so they stay aligned. Moving C in A B C D to 0 rotates the
    // first three into C A B D; moving A to 3 takes the other branch and gives B C A D. The
    // destination is in old positions, which is what both rotate and beginMoveRows expect.
    if (destination < first) {
        std::rotate(_groups.begin() + destination, _groups.begin() + first, _groups.begin() + last + 1);
        std::rotate(_rows.begin() + destinationRow, _rows.begin() + start, _rows.begin() + end + 1);
    } else {
        std::rotate(_groups.begin() + first, _groups.begin() + last + 1, _groups.begin() + destination);
        std::rotate(_rows.begin() + start, _rows.begin() + end + 1, _rows.begin() + destinationRow);
    }
    endMoveRows();
}

void GroupedItemsModel::ReplaceChangedGroups(int first, int last)
{
    if (!_sourceModel)
        return;
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(_groups.size()) - 1);
    // A row of the source that now holds another group: the old group goes, the new one comes.
    for (int i = first; i <= last; ++i) {
        // The same group reporting changed data keeps its header and rows; only a different item
        // in that place is replaced.
        if (ModelItem(_sourceModel, i) == _groups[i]->item)
            continue;
        // One group goes and one comes at the same index, so the positions still to be checked by
        // the loop do not shift.
        RemoveGroups(i, i);
        InsertGroups(i, i);
    }
}

// Follows the property only if the group is an object whose class declares it with a notify
// signal. Otherwise its children are still read by WatchChildren, but a new value of the property
// goes unnoticed until the group is built again.
void GroupedItemsModel::WatchGroup(Group& group)
{
    if (!group.object || _itemsPath.isEmpty())
        return;
    const QMetaObject* meta = group.object->metaObject();
    const int propertyIndex = meta->indexOfProperty(_itemsPath.toUtf8().constData());
    if (propertyIndex < 0)
        return;
    const QMetaProperty property = meta->property(propertyIndex);
    if (!property.hasNotifySignal())
        return;
    // The raw pointer stays valid when _groups grows or is rotated, because each Group lives on
    // the heap and only its unique_ptr moves.
    Group* target = &group;
    group.evaluator = std::make_unique<ItemsPathBindingEvaluator>([this, target] { OnChildrenReplaced(target); }, nullptr);
    // The notify signal is known only at run time as a QMetaMethod, which can be connected to a
    // slot found the same way but not to a lambda. This is why the evaluator object exists.
    const QMetaMethod slot = group.evaluator->metaObject()->method(
        group.evaluator->metaObject()->indexOfSlot("OnTargetChanged()"));
    group.pathConnection = QObject::connect(group.object, property.notifySignal(), group.evaluator.get(), slot);
}

// Reads the current children and connects to their model, but changes neither the count nor the
// rows. Old connections must be dropped by UnwatchChildren first, or each change would be handled
// twice.
void GroupedItemsModel::WatchChildren(Group& group)
{
    group.children = QVariant();
    if (group.object && !_itemsPath.isEmpty())
        group.children = group.object->property(_itemsPath.toUtf8().constData());
    else if (_itemsPath.isEmpty())
        group.children = group.item;
    // A value that is no collection is dropped, so the group shows just its header.
    if (!IsCollection(group.children))
        group.children = QVariant();
    QAbstractItemModel* model = AsItemModel(group.children);
    group.childModel = model;
    if (!model)
        return;
    Group* target = &group;
    auto& c = group.connections;
    c.push_back(connect(model, &QAbstractItemModel::rowsInserted, this,
                        [this, target](const QModelIndex& parent, int first, int last) {
                            if (!parent.isValid())
                                OnRowsInserted(target, first, last);
                        }));
    c.push_back(connect(model, &QAbstractItemModel::rowsRemoved, this,
                        [this, target](const QModelIndex& parent, int first, int last) {
                            if (!parent.isValid())
                                OnRowsRemoved(target, first, last);
                        }));
    c.push_back(connect(model, &QAbstractItemModel::rowsMoved, this,
                        [this, target](const QModelIndex& parent, int first, int last, const QModelIndex&, int row) {
                            if (!parent.isValid())
                                OnRowsMoved(target, first, last, row);
                        }));
    c.push_back(connect(model, &QAbstractItemModel::dataChanged, this,
                        [this, target](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                            OnDataChanged(target, topLeft.row(), bottomRight.row());
                        }));
    c.push_back(connect(model, &QAbstractItemModel::modelReset, this, [this, target] { OnChildrenReplaced(target); }));
    c.push_back(connect(model, &QAbstractItemModel::layoutChanged, this, [this, target] { OnChildrenReplaced(target); }));
    c.push_back(connect(model, &QObject::destroyed, this, [this, target] {
        target->childModel = nullptr;
        target->children = QVariant();
        OnChildrenReplaced(target);
    }));
}

// Leaves the watch on the group's property alone, so OnChildrenReplaced can call it while the
// evaluator's own slot is running. Unwatch would destroy the evaluator at that moment.
void GroupedItemsModel::UnwatchChildren(Group& group)
{
    for (const auto& connection : group.connections)
        disconnect(connection);
    group.connections.clear();
}

void GroupedItemsModel::Unwatch(Group& group)
{
    UnwatchChildren(group);
    disconnect(group.pathConnection);
    group.evaluator.reset();
}

// Adds up all groups before the index. With counts 2, 0 and 3, group 2 has its header at row 4. An
// index equal to the number of groups gives the total row count, used for inserting or moving to
// the end.
int GroupedItemsModel::GroupRow(int groupIndex) const
{
    int row = 0;
    for (int i = 0; i < groupIndex; ++i)
        row += 1 + _groups[i]->count;
    return row;
}

QVariant GroupedItemsModel::ChildAt(const Group& group, int childRow) const
{
    // Asking the model for one row avoids copying all its children. For a plain list, a row out of
    // range gives an invalid variant.
    if (group.childModel)
        return ModelItem(group.childModel, childRow);
    return ToList(group.children).value(childRow);
}

void GroupedItemsModel::OnChildrenReplaced(Group* target)
{
    const int groupIndex = IndexOfGroup(target);
    if (groupIndex < 0)
        return;
    Group& group = *target;
    // Keep the watch on the group's property; renew the watch on its children.
    UnwatchChildren(group);

    const int groupRow = GroupRow(groupIndex);
    // An empty range cannot be announced to views, so removal and insertion are each skipped when
    // there are no rows.
    if (group.count > 0) {
        beginRemoveRows({}, groupRow + 1, groupRow + group.count);
        _rows.erase(_rows.begin() + groupRow + 1, _rows.begin() + groupRow + 1 + group.count);
        // The count is changed before the removal is announced as finished, so a listener that
        // reacts to it finds positions that match _rows.
        group.count = 0;
        endRemoveRows();
    }
    WatchChildren(group);
    const QVariantList children = ToList(group.children);
    if (!children.isEmpty()) {
        beginInsertRows({}, groupRow + 1, groupRow + static_cast<int>(children.size()));
        std::vector<Row> rows;
        for (const QVariant& child : children)
            rows.push_back(Row{child, false});
        _rows.insert(_rows.begin() + groupRow + 1, rows.begin(), rows.end());
        group.count = static_cast<int>(children.size());
        endInsertRows();
    }
}

void GroupedItemsModel::OnRowsInserted(Group* target, int first, int last)
{
    const int groupIndex = IndexOfGroup(target);
    if (groupIndex < 0)
        return;
    Group& group = *target;
    // The count is still the old one, so first may equal it when children are appended. Any other
    // mismatch reloads all children of this group.
    if (first < 0 || first > group.count || last < first)
        return OnChildrenReplaced(target);
    const int groupRow = GroupRow(groupIndex);
    std::vector<Row> rows;
    for (int child = first; child <= last; ++child)
        rows.push_back(Row{ChildAt(group, child), false});
    // The added 1 skips the header: with the header at row 4, new children 1 to 2 become rows 6 to
    // 7.
    beginInsertRows({}, groupRow + 1 + first, groupRow + 1 + last);
    _rows.insert(_rows.begin() + groupRow + 1 + first, rows.begin(), rows.end());
    group.count += last - first + 1;
    endInsertRows();
}

void GroupedItemsModel::OnRowsRemoved(Group* target, int first, int last)
{
    const int groupIndex = IndexOfGroup(target);
    if (groupIndex < 0)
        return;
    Group& group = *target;
    if (first < 0 || last >= group.count || last < first)
        return OnChildrenReplaced(target);
    const int groupRow = GroupRow(groupIndex);
    beginRemoveRows({}, groupRow + 1 + first, groupRow + 1 + last);
    // The end of erase is excluded, hence 2 instead of 1. With the header at row 3, removing
    // children 0 to 1 announces rows 4 to 5 and erases from 4 up to but not including 6.
    _rows.erase(_rows.begin() + groupRow + 1 + first, _rows.begin() + groupRow + 2 + last);
    group.count -= last - first + 1;
    endRemoveRows();
}

void GroupedItemsModel::OnRowsMoved(Group* target, int first, int last, int destination)
{
    const int groupIndex = IndexOfGroup(target);
    if (groupIndex < 0)
        return;
    Group& group = *target;
    if (first < 0 || last >= group.count || last < first || destination < 0 || destination > group.count)
        return OnChildrenReplaced(target);
    const int groupRow = GroupRow(groupIndex);
    const int base = groupRow + 1;
    // Returns false when the destination lies within the moved block or right after it; the order
    // is then already right and nothing is rotated.
    if (!beginMoveRows({}, base + first, base + last, {}, base + destination))
        return;
    auto begin = _rows.begin() + base;
    if (destination < first)
        std::rotate(begin + destination, begin + first, begin + last + 1);
    else
        std::rotate(begin + first, begin + last + 1, begin + destination);
    endMoveRows();
}

void GroupedItemsModel::OnDataChanged(Group* target, int first, int last)
{
    const int groupIndex = IndexOfGroup(target);
    if (groupIndex < 0)
        return;
    Group& group = *target;
    // The range is cut to the known children, and a range left empty sends no signal.
    first = std::max(first, 0);
    last = std::min(last, group.count - 1);
    if (last < first)
        return;
    const int base = GroupRow(groupIndex) + 1;
    // Rows keep their own copy of each item, so it is refreshed before views are told to read it
    // again. The signal names no roles, which means that all of them may have changed.
    for (int child = first; child <= last; ++child)
        _rows[base + child].item = ChildAt(group, child);
    emit dataChanged(index(base + first), index(base + last));
}

int GroupedItemsModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children of their own, since groups and children sit at one level.
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

QVariant GroupedItemsModel::data(const QModelIndex& index, int role) const
{
    // Rejects invalid indexes, those of another model and those outside the current rows, so _rows
    // can be read without a further range check.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = _rows[index.row()];
    switch (role) {
    case ItemRole:
        return row.item;
    case IsGroupRole:
        return row.isGroup;
    case TypeNameRole:
        return QString::fromLatin1(TypeName(row.item));
    default:
        return {};
    }
}

QHash<int, QByteArray> GroupedItemsModel::roleNames() const
{
    return {{ItemRole, "item"}, {IsGroupRole, "isGroup"}, {TypeNameRole, "typeName"}};
}

// A row out of range gives an invalid variant, so callers may pass -1 from a failed search.
QVariant GroupedItemsModel::ItemAt(int row) const
{
    return row >= 0 && row < static_cast<int>(_rows.size()) ? _rows[row].item : QVariant();
}

bool GroupedItemsModel::IsGroupAt(int row) const
{
    return row >= 0 && row < static_cast<int>(_rows.size()) && _rows[row].isGroup;
}

// Headers and children are searched alike from the top, so when an item occurs more than once its
// first row is returned.
int GroupedItemsModel::IndexOfItem(const QVariant& item) const
{
    for (int row = 0; row < static_cast<int>(_rows.size()); ++row) {
        if (_rows[row].item == item)
            return row;
    }
    return -1;
}

} // namespace Qorvalynx::Controls
