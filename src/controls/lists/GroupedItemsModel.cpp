#include "controls/lists/GroupedItemsModel.h"

#include "controls/ControlErrors.h"

#include <QMetaProperty>
#include <QSequentialIterable>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

namespace {

QByteArray TypeName(const QVariant& item)
{
    if (QObject* object = item.value<QObject*>())
        return object->metaObject()->className();
    return item.metaType().name();
}

} // namespace

QAbstractItemModel* AsItemModel(const QVariant& value)
{
    if (!value.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return nullptr;
    return qobject_cast<QAbstractItemModel*>(value.value<QObject*>());
}

QVariant ModelItem(const QAbstractItemModel* model, int row)
{
    const QModelIndex index = model->index(row, 0);
    const auto roles = model->roleNames();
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
    if (value.metaType() == QMetaType::fromType<QString>() || value.metaType() == QMetaType::fromType<QByteArray>())
        return false;
    return value.canConvert<QSequentialIterable>() || value.canConvert<QVariantList>();
}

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

void GroupedItemsModel::SetTemplateKeySelector(TemplateKeySelector selector)
{
    _templateKeySelector = std::move(selector);
    if (!_rows.empty())
        emit dataChanged(index(0), index(static_cast<int>(_rows.size()) - 1), {TemplateKeyRole});
}

void GroupedItemsModel::Clear()
{
    for (Group& group : _groups) {
        UnwatchChildren(group);
        delete group.evaluator;
    }
    _groups.clear();
    _rows.clear();
    _groupTypes.clear();
}

void GroupedItemsModel::SetGroupItemsSource(const QVariant& source, const QString& itemsPath)
{
    const bool none = !source.isValid() || source.isNull()
                      || (source.metaType().flags().testFlag(QMetaType::PointerToQObject) && !source.value<QObject*>());
    if (!none && !IsCollection(source))
        throw ArgumentError(u"The provided items source is not a collection"_s);

    beginResetModel();
    // The watchers of the former groups go with them.
    Clear();
    _itemsPath = itemsPath;
    if (!none) {
        const QVariantList groups = ToList(source);
        _groups.resize(groups.size());
        for (int i = 0; i < groups.size(); ++i) {
            Group& group = _groups[i];
            group.item = groups[i];
            group.object = groups[i].value<QObject*>();
            _groupTypes.insert(TypeName(groups[i]));
            WatchGroup(i);
            WatchChildren(i);
            _rows.push_back(Row{group.item, true, i});
            const QVariantList children = ToList(group.children);
            for (const QVariant& child : children)
                _rows.push_back(Row{child, false, i});
            group.count = static_cast<int>(children.size());
        }
    }
    endResetModel();
}

void GroupedItemsModel::WatchGroup(int groupIndex)
{
    Group& group = _groups[groupIndex];
    if (!group.object || _itemsPath.isEmpty())
        return;
    const QMetaObject* meta = group.object->metaObject();
    const int propertyIndex = meta->indexOfProperty(_itemsPath.toUtf8().constData());
    if (propertyIndex < 0)
        return;
    const QMetaProperty property = meta->property(propertyIndex);
    if (!property.hasNotifySignal())
        return;
    group.evaluator = new ItemsPathBindingEvaluator(groupIndex, [this](int index) { OnChildrenReplaced(index); }, nullptr);
    const QMetaMethod slot = group.evaluator->metaObject()->method(
        group.evaluator->metaObject()->indexOfSlot("OnTargetChanged()"));
    group.connections.push_back(QObject::connect(group.object, property.notifySignal(), group.evaluator, slot));
}

void GroupedItemsModel::WatchChildren(int groupIndex)
{
    Group& group = _groups[groupIndex];
    group.children = QVariant();
    if (group.object && !_itemsPath.isEmpty())
        group.children = group.object->property(_itemsPath.toUtf8().constData());
    else if (_itemsPath.isEmpty())
        group.children = group.item;
    if (!IsCollection(group.children))
        group.children = QVariant();
    QAbstractItemModel* model = AsItemModel(group.children);
    group.childModel = model;
    if (!model)
        return;
    auto& c = group.connections;
    c.push_back(connect(model, &QAbstractItemModel::rowsInserted, this,
                        [this, groupIndex](const QModelIndex& parent, int first, int last) {
                            if (!parent.isValid())
                                OnRowsInserted(groupIndex, first, last);
                        }));
    c.push_back(connect(model, &QAbstractItemModel::rowsRemoved, this,
                        [this, groupIndex](const QModelIndex& parent, int first, int last) {
                            if (!parent.isValid())
                                OnRowsRemoved(groupIndex, first, last);
                        }));
    c.push_back(connect(model, &QAbstractItemModel::rowsMoved, this,
                        [this, groupIndex](const QModelIndex& parent, int first, int last, const QModelIndex&, int row) {
                            if (!parent.isValid())
                                OnRowsMoved(groupIndex, first, last, row);
                        }));
    c.push_back(connect(model, &QAbstractItemModel::dataChanged, this,
                        [this, groupIndex](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                            OnDataChanged(groupIndex, topLeft.row(), bottomRight.row());
                        }));
    c.push_back(connect(model, &QAbstractItemModel::modelReset, this,
                        [this, groupIndex] { OnChildrenReplaced(groupIndex); }));
    c.push_back(connect(model, &QAbstractItemModel::layoutChanged, this,
                        [this, groupIndex] { OnChildrenReplaced(groupIndex); }));
    c.push_back(connect(model, &QObject::destroyed, this, [this, groupIndex] {
        _groups[groupIndex].childModel = nullptr;
        _groups[groupIndex].children = QVariant();
        OnChildrenReplaced(groupIndex);
    }));
}

void GroupedItemsModel::UnwatchChildren(Group& group)
{
    for (const auto& connection : group.connections)
        disconnect(connection);
    group.connections.clear();
}

int GroupedItemsModel::GroupRow(int groupIndex) const
{
    int row = 0;
    for (int i = 0; i < groupIndex; ++i)
        row += 1 + _groups[i].count;
    return row;
}

int GroupedItemsModel::ChildCount(int groupIndex) const
{
    return _groups[groupIndex].count;
}

QVariant GroupedItemsModel::ChildAt(int groupIndex, int childRow) const
{
    const Group& group = _groups[groupIndex];
    if (group.childModel)
        return ModelItem(group.childModel, childRow);
    return ToList(group.children).value(childRow);
}

void GroupedItemsModel::OnChildrenReplaced(int groupIndex)
{
    if (groupIndex < 0 || groupIndex >= static_cast<int>(_groups.size()))
        return;
    Group& group = _groups[groupIndex];
    // Keep the watch on the group's property; renew the watch on its children.
    std::vector<QMetaObject::Connection> keep;
    if (group.evaluator && !group.connections.empty())
        keep.push_back(group.connections.front());
    for (size_t i = keep.empty() ? 0 : 1; i < group.connections.size(); ++i)
        disconnect(group.connections[i]);
    group.connections = keep;

    const int groupRow = GroupRow(groupIndex);
    if (group.count > 0) {
        beginRemoveRows({}, groupRow + 1, groupRow + group.count);
        _rows.erase(_rows.begin() + groupRow + 1, _rows.begin() + groupRow + 1 + group.count);
        group.count = 0;
        endRemoveRows();
    }
    WatchChildren(groupIndex);
    const QVariantList children = ToList(group.children);
    if (!children.isEmpty()) {
        beginInsertRows({}, groupRow + 1, groupRow + static_cast<int>(children.size()));
        std::vector<Row> rows;
        for (const QVariant& child : children)
            rows.push_back(Row{child, false, groupIndex});
        _rows.insert(_rows.begin() + groupRow + 1, rows.begin(), rows.end());
        group.count = static_cast<int>(children.size());
        endInsertRows();
    }
}

void GroupedItemsModel::OnRowsInserted(int groupIndex, int first, int last)
{
    Group& group = _groups[groupIndex];
    if (first < 0 || first > group.count || last < first)
        return OnChildrenReplaced(groupIndex);
    const int groupRow = GroupRow(groupIndex);
    std::vector<Row> rows;
    for (int child = first; child <= last; ++child)
        rows.push_back(Row{ChildAt(groupIndex, child), false, groupIndex});
    beginInsertRows({}, groupRow + 1 + first, groupRow + 1 + last);
    _rows.insert(_rows.begin() + groupRow + 1 + first, rows.begin(), rows.end());
    group.count += last - first + 1;
    endInsertRows();
}

void GroupedItemsModel::OnRowsRemoved(int groupIndex, int first, int last)
{
    Group& group = _groups[groupIndex];
    if (first < 0 || last >= group.count || last < first)
        return OnChildrenReplaced(groupIndex);
    const int groupRow = GroupRow(groupIndex);
    beginRemoveRows({}, groupRow + 1 + first, groupRow + 1 + last);
    _rows.erase(_rows.begin() + groupRow + 1 + first, _rows.begin() + groupRow + 2 + last);
    group.count -= last - first + 1;
    endRemoveRows();
}

void GroupedItemsModel::OnRowsMoved(int groupIndex, int first, int last, int destination)
{
    Group& group = _groups[groupIndex];
    if (first < 0 || last >= group.count || last < first || destination < 0 || destination > group.count)
        return OnChildrenReplaced(groupIndex);
    const int groupRow = GroupRow(groupIndex);
    const int base = groupRow + 1;
    if (!beginMoveRows({}, base + first, base + last, {}, base + destination))
        return;
    auto begin = _rows.begin() + base;
    if (destination < first)
        std::rotate(begin + destination, begin + first, begin + last + 1);
    else
        std::rotate(begin + first, begin + last + 1, begin + destination);
    endMoveRows();
}

void GroupedItemsModel::OnDataChanged(int groupIndex, int first, int last)
{
    Group& group = _groups[groupIndex];
    first = std::max(first, 0);
    last = std::min(last, group.count - 1);
    if (last < first)
        return;
    const int base = GroupRow(groupIndex) + 1;
    for (int child = first; child <= last; ++child)
        _rows[base + child].item = ChildAt(groupIndex, child);
    emit dataChanged(index(base + first), index(base + last));
}

int GroupedItemsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

QVariant GroupedItemsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = _rows[index.row()];
    switch (role) {
    case ItemRole:
        return row.item;
    case IsGroupRole:
        return row.isGroup;
    case TemplateKeyRole:
        if (_templateKeySelector)
            return _templateKeySelector(row.item, row.isGroup);
        return row.isGroup ? u"group"_s : u"child"_s;
    case TypeNameRole:
        return QString::fromLatin1(TypeName(row.item));
    default:
        return {};
    }
}

QHash<int, QByteArray> GroupedItemsModel::roleNames() const
{
    return {{ItemRole, "item"}, {IsGroupRole, "isGroup"}, {TemplateKeyRole, "templateKey"}, {TypeNameRole, "typeName"}};
}

QVariant GroupedItemsModel::ItemAt(int row) const
{
    return row >= 0 && row < static_cast<int>(_rows.size()) ? _rows[row].item : QVariant();
}

bool GroupedItemsModel::IsGroupAt(int row) const
{
    return row >= 0 && row < static_cast<int>(_rows.size()) && _rows[row].isGroup;
}

int GroupedItemsModel::IndexOfItem(const QVariant& item) const
{
    for (int row = 0; row < static_cast<int>(_rows.size()); ++row) {
        if (_rows[row].item == item)
            return row;
    }
    return -1;
}

} // namespace Qorvalynx::Controls
