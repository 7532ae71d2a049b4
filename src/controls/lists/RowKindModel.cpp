/*
 * Keeps its own copy of the source model's top-level rows in _rows, each with its item, the
 * QObject behind it and the kind worked out from it, and announces changes to that copy as its
 * own. SetSource wires the source's signals to handlers that repeat an insertion, removal or move
 * on _rows inside the matching begin/end calls. Whenever a change cannot be mapped to rows, or the
 * source, the kind function or the layout changes, Rebuild reads everything afresh. Row numbers
 * are therefore the same on both sides, which lets data() forward other roles by row number.
 */
#include "controls/lists/RowKindModel.h"

namespace Qorvalynx::Controls {

namespace {

// Null for a value that is not a QObject pointer, such as a string; such a row ends up with kind
// 0.
QObject* ObjectOf(const QVariant& item)
{
    return item.metaType().flags().testFlag(QMetaType::PointerToQObject) ? item.value<QObject*>() : nullptr;
}

} // namespace

RowKindModel::RowKindModel(QObject* parent) : QAbstractListModel(parent) {}

RowKindModel::~RowKindModel() = default;

void RowKindModel::SetSource(QObject* source)
{
    if (_source == source && _model == qobject_cast<QAbstractItemModel*>(source))
        return;
    _source = source;
    // Signals of the former model must stop before _rows is filled from the new one, or both would
    // edit the same rows.
    for (const auto& connection : std::as_const(_modelConnections))
        disconnect(connection);
    _modelConnections.clear();
    _model = qobject_cast<QAbstractItemModel*>(source);
    if (auto* model = _model.data()) {
        _modelConnections << connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
            if (parent.isValid())
                return;
            // first equal to Count() is an append and is fine; anything beyond means the copy is
            // out of step with the source.
            if (first < 0 || first > Count())
                return Rebuild();
            // The new rows are read before beginInsertRows, so the source and the kind function
            // are not called while the insertion is half done.
            std::vector<Row> added;
            added.reserve(static_cast<size_t>(last - first + 1));
            for (int row = first; row <= last; ++row)
                added.push_back(ReadRow(row));
            beginInsertRows(QModelIndex(), first, last);
            _rows.insert(_rows.begin() + first, added.begin(), added.end());
            endInsertRows();
            emit CountChanged();
        });
        _modelConnections << connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex& parent, int first, int last) {
            if (parent.isValid())
                return;
            if (first < 0 || last >= Count())
                return Rebuild();
            beginRemoveRows(QModelIndex(), first, last);
            _rows.erase(_rows.begin() + first, _rows.begin() + last + 1);
            endRemoveRows();
            emit CountChanged();
        });
        _modelConnections << connect(model, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex& parent, int first, int last, const QModelIndex& destinationParent, int destination) {
                // beginMoveRows also refuses a destination inside the moved block or right behind
                // it. Moves from or to a child level cannot be shown in a flat list, so they end
                // in a rebuild as well.
                if (parent.isValid() || destinationParent.isValid() || first < 0 || last >= Count()
                    || !beginMoveRows(QModelIndex(), first, last, QModelIndex(), destination)) {
                    Rebuild();
                    return;
                }
                std::vector<Row> moved(_rows.begin() + first, _rows.begin() + last + 1);
                _rows.erase(_rows.begin() + first, _rows.begin() + last + 1);
                // The destination counts rows as they were before the move. Moving rows 1 to 2 of
                // A B C D E to destination 5 leaves A D E after the erase, so the target is 5 - 2
                // = 3 and the result is A D E B C. Moving upwards needs no correction.
                const int target = destination > last ? destination - (last - first + 1) : destination;
                _rows.insert(_rows.begin() + target, moved.begin(), moved.end());
                endMoveRows();
            });
        _modelConnections << connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                if (!topLeft.parent().isValid())
                    OnSourceRowsChanged(topLeft.row(), bottomRight.row(), roles);
            });
        _modelConnections << connect(model, &QAbstractItemModel::modelReset, this, &RowKindModel::Rebuild);
        _modelConnections << connect(model, &QAbstractItemModel::layoutChanged, this, &RowKindModel::Rebuild);
        // By the time destroyed is emitted the item model part of the object is gone, so it must
        // not be asked for anything. Rebuild finds no model and just empties the rows.
        _modelConnections << connect(model, &QObject::destroyed, this, [this] {
            _model = nullptr;
            Rebuild();
        });
    }
    Rebuild();
    emit SourceChanged();
}

// The function pointer is copied out of the selector, so the kinds do not depend on how long the
// selector lives.
void RowKindModel::SetRowKindOf(RowKindSelector* selector)
{
    if (_selector == selector)
        return;
    _selector = selector;
    _function = selector ? selector->Function() : nullptr;
    Rebuild();
    emit RowKindOfChanged();
}

void RowKindModel::SetRowKindFunction(RowKindFunction function)
{
    if (_function == function)
        return;
    _selector = nullptr;
    _function = function;
    Rebuild();
    emit RowKindOfChanged();
}

int RowKindModel::KindOf(const QObject* item) const
{
    return _function && item ? _function(item) : 0;
}

// Looks the role up by its name. The result is kept in _itemRole, which is refreshed only in
// Rebuild.
int RowKindModel::SourceItemRole() const
{
    if (!_model)
        return -1;
    const auto roles = _model->roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == "item")
            return it.key();
    }
    return Qt::DisplayRole;
}

// Relies on _itemRole being current for the model, so Rebuild sets that before its first call.
RowKindModel::Row RowKindModel::ReadRow(int sourceRow) const
{
    Row row;
    if (!_model)
        return row;
    row.Item = _model->data(_model->index(sourceRow, 0), _itemRole);
    row.Object = ObjectOf(row.Item);
    row.Kind = KindOf(row.Object);
    return row;
}

// Collects runs of rows that keep their object and kind into one dataChanged each, broken by rows
// that must be replaced. If rows 2 to 6 change and row 4 gets another kind, this emits 2 to 3,
// replaces row 4, then emits 5 to 6.
void RowKindModel::OnSourceRowsChanged(int first, int last, const QList<int>& roles)
{
    // The source may hand a row another item, or new values that call for another kind of row.
    first = std::max(first, 0);
    last = std::min(last, Count() - 1);
    int unchangedFrom = -1;
    auto passOn = [&](int end) {
        if (unchangedFrom >= 0)
            emit dataChanged(index(unchangedFrom), index(end), roles);
        unchangedFrom = -1;
    };
    for (int row = first; row <= last; ++row) {
        Row fresh = ReadRow(row);
        if (fresh.Object == _rows[row].Object && fresh.Kind == _rows[row].Kind) {
            // The item is stored again because equal objects do not mean equal values: for items
            // that are no QObject both pointers are null, and the new value would be lost.
            _rows[row].Item = fresh.Item;
            if (unchangedFrom < 0)
                unchangedFrom = row;
            continue;
        }
        // The run so far is announced before the row is replaced, so that views receive the
        // changes in row order.
        passOn(row - 1);
        ReplaceRow(row, std::move(fresh));
    }
    passOn(last);
}

// The count is the same before and after, so CountChanged is not emitted, though rowCount() is one
// lower between the two halves.
void RowKindModel::ReplaceRow(int index, Row row)
{
    beginRemoveRows(QModelIndex(), index, index);
    _rows.erase(_rows.begin() + index);
    endRemoveRows();
    beginInsertRows(QModelIndex(), index, index);
    _rows.insert(_rows.begin() + index, std::move(row));
    endInsertRows();
}

// Emits CountChanged even when the number of rows comes out the same.
void RowKindModel::Rebuild()
{
    beginResetModel();
    _rows.clear();
    _itemRole = SourceItemRole();
    if (_model) {
        const int count = _model->rowCount();
        _rows.reserve(static_cast<size_t>(count));
        for (int row = 0; row < count; ++row)
            _rows.push_back(ReadRow(row));
    }
    endResetModel();
    emit CountChanged();
}

QVariant RowKindModel::ItemAt(int row) const
try {
    return row >= 0 && row < Count() ? _rows[static_cast<size_t>(row)].Item : QVariant();
}
QORV_QML_CATCH({})

int RowKindModel::RowKindAt(int row) const
try {
    return row >= 0 && row < Count() ? _rows[static_cast<size_t>(row)].Kind : 0;
}
QORV_QML_CATCH(0)

int RowKindModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant RowKindModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return {};
    const Row& row = _rows[static_cast<size_t>(index.row())];
    if (role == RowKindRole)
        return row.Kind;
    // The item the row's kind was chosen for, even while the source is changing it.
    if (role == ItemRole || role == _itemRole)
        return row.Item;
    // The remaining roles are not copied; they are read live from the source at the same row.
    return _model ? _model->data(_model->index(index.row(), 0), role) : QVariant();
}

QHash<int, QByteArray> RowKindModel::roleNames() const
{
    QHash<int, QByteArray> roles = _model ? _model->roleNames() : QHash<int, QByteArray>();
    roles.insert(RowKindRole, "rowKind");
    // When the source already has a role called "item", that one keeps the name and ItemRole stays
    // unnamed, since two roles under one name would be ambiguous in QML. data() answers both with
    // the copied item.
    if (!roles.values().contains("item"))
        roles.insert(ItemRole, "item");
    return roles;
}

} // namespace Qorvalynx::Controls
