/*
 * Mirrors the top-level rows of a source list model and adds to each the template key its selector
 * picks. SetSource and SetSelector both end in Rebuild, which fills the row cache through MakeRow;
 * afterwards the source's signals and each item's PropertyChanged keep the cache current. Cached
 * rows stand in the same order as the source's, so a row number means the same in both. A key that
 * changes is announced as a removal and an insertion, which makes the view create a new delegate.
 */
#include "TemplateKeyModel.h"

#include "foundation/mvvm/PropertyChangedBase.h"

#include <QMetaProperty>

namespace Qorvalynx::Views::Selectors {

TemplateKeyModel::TemplateKeyModel(QObject* parent) : QAbstractListModel(parent) {}

void TemplateKeyModel::SetSource(const QVariant& source)
{
    _source = source;
    // Only the connections to the old model end here; those to its items end in Rebuild, which
    // still has the old rows cached.
    for (const auto& connection : std::as_const(_modelConnections))
        disconnect(connection);
    _modelConnections.clear();
    _model = qobject_cast<QAbstractItemModel*>(ItemObject(source));
    if (_model) {
        auto* model = _model.data();
        // The source has already inserted the rows when this signal comes, so MakeRow can read
        // them at their new positions.
        _modelConnections << connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
            if (parent.isValid())
                return;
            beginInsertRows(QModelIndex(), first, last);
            std::vector<Row> added;
            for (int row = first; row <= last; ++row)
                added.push_back(MakeRow(row));
            // Inserting before the old row at first keeps the order: for first 2 and last 3, old
            // row 2 becomes row 4.
            _rows.insert(_rows.begin() + first, added.begin(), added.end());
            endInsertRows();
            emit countChanged();
        });
        _modelConnections << connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex& parent, int first, int last) {
            // The source's rows are gone by now, so the range is checked against the cache, which
            // still holds them.
            if (parent.isValid() || first < 0 || last >= Count())
                return;
            beginRemoveRows(QModelIndex(), first, last);
            for (int row = first; row <= last; ++row) {
                if (_rows[row].Item) {
                    disconnect(_rows[row].Item, nullptr, this, nullptr);
                    _keyOf.remove(_rows[row].Item.data());
                }
            }
            // The end of an erase range is exclusive, hence the + 1: first 2 and last 4 remove
            // three rows.
            _rows.erase(_rows.begin() + first, _rows.begin() + last + 1);
            endRemoveRows();
            emit countChanged();
        });
        // Resets, layout changes and moves are not translated row by row; the cache is built anew
        // in the source's current order.
        _modelConnections << connect(model, &QAbstractItemModel::modelReset, this, &TemplateKeyModel::Rebuild);
        _modelConnections << connect(model, &QAbstractItemModel::layoutChanged, this, &TemplateKeyModel::Rebuild);
        _modelConnections << connect(model, &QAbstractItemModel::rowsMoved, this, &TemplateKeyModel::Rebuild);
        _modelConnections << connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                if (topLeft.parent().isValid())
                    return;
                emit dataChanged(index(topLeft.row()), index(bottomRight.row()), roles);
            });
        // With no model left, Rebuild empties the list, so the view does not keep rows of a
        // destroyed source.
        _modelConnections << connect(model, &QObject::destroyed, this, [this] {
            _model = nullptr;
            Rebuild();
        });
    }
    Rebuild();
    emit sourceChanged();
}

void TemplateKeyModel::SetSelector(DataTemplateSelector* selector)
{
    if (_selector == selector)
        return;
    if (_selector)
        disconnect(_selector, nullptr, this, nullptr);
    _selector = selector;
    if (selector) {
        // A template name or nested selector set later changes the rows' templates too.
        const QMetaObject* meta = selector->metaObject();
        // The slot is found by its signature as text, so renaming it means changing this string as
        // well.
        const int rebuild = staticMetaObject.indexOfSlot("OnSelectorChanged()");
        // Starting after QObject's own properties leaves out objectName, whose change cannot
        // affect a template.
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.hasNotifySignal())
                QMetaObject::connect(selector, property.notifySignalIndex(), this, rebuild);
        }
    }
    Rebuild();
    emit selectorChanged();
}

// Finds the role that carries the item object: the one named "item", or the display role when the
// source names none.
int TemplateKeyModel::SourceItemRole() const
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

TemplateKeyModel::Row TemplateKeyModel::MakeRow(int sourceRow)
{
    Row row;
    if (!_model)
        return row;
    row.Item = ItemObject(_model->data(_model->index(sourceRow, 0), SourceItemRole()));
    // A row whose data is not a QObject asks the selector with null and stays in the list, so that
    // row numbers still match the source.
    row.Key = _selector ? _selector->SelectTemplateFor(row.Item) : QString();
    if (row.Item)
        _keyOf.insert(row.Item.data(), row.Key);
    // A change of the item may call for another template (a match that finished).
    if (auto* bindable = qobject_cast<Infrastructure::PropertyChangedBase*>(row.Item.data())) {
        // Having this object as the context lets the disconnect calls by item and receiver remove
        // the lambda too. The property name is ignored, so any change tests the key again.
        connect(bindable, &Infrastructure::PropertyChangedBase::PropertyChanged, this,
            [this, bindable](const QString&) { OnItemChanged(bindable); });
    }
    return row;
}

void TemplateKeyModel::OnItemChanged(QObject* item)
{
    // Most changes keep the template: decide that without looking for the row.
    const QString key = _selector ? _selector->SelectTemplateFor(item) : QString();
    const auto known = _keyOf.constFind(item);
    if (known != _keyOf.cend() && known.value() == key)
        return;
    // Stored before the rows are updated, so the next change is compared with the new key.
    _keyOf.insert(item, key);
    // The loop does not stop at the first match, since the same item may stand in several rows.
    for (int row = 0; row < Count(); ++row) {
        if (_rows[row].Item != item || _rows[row].Key == key)
            continue;
        // Another template: the list drops the row and builds it anew.
        beginRemoveRows(QModelIndex(), row, row);
        // The copy keeps the item while its cache entry is erased. With five rows and a change at
        // row 3, the count drops to four and returns to five, and the other rows keep their
        // places.
        Row moved = _rows[row];
        _rows.erase(_rows.begin() + row);
        endRemoveRows();
        moved.Key = key;
        beginInsertRows(QModelIndex(), row, row);
        _rows.insert(_rows.begin() + row, moved);
        endInsertRows();
    }
}

// Runs inside a model reset, so views drop what they know of the old rows. Items are disconnected
// before the cache is cleared because MakeRow connects them again; otherwise an item that stays
// would call OnItemChanged once more per change after each rebuild.
void TemplateKeyModel::Rebuild()
{
    beginResetModel();
    for (const auto& row : _rows) {
        if (row.Item)
            disconnect(row.Item, nullptr, this, nullptr);
    }
    _rows.clear();
    _keyOf.clear();
    if (_model) {
        const int count = _model->rowCount();
        _rows.reserve(count);
        for (int row = 0; row < count; ++row)
            _rows.push_back(MakeRow(row));
    }
    endResetModel();
    emit countChanged();
}

QObject* TemplateKeyModel::ItemAt(int row) const
{
    return row >= 0 && row < Count() ? _rows[row].Item.data() : nullptr;
}

QString TemplateKeyModel::TemplateKeyAt(int row) const
{
    return row >= 0 && row < Count() ? _rows[row].Key : QString();
}

int TemplateKeyModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is one of its rows, and rows have no children.
    return parent.isValid() ? 0 : Count();
}

QVariant TemplateKeyModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return {};
    const Row& row = _rows[index.row()];
    if (role == TemplateKeyRole)
        return row.Key;
    // The variant has the type QObject* even when the pointer is null.
    if (role == ItemRole)
        return QVariant::fromValue<QObject*>(row.Item.data());
    // Other roles are read live from the source at the same row; only the key and the item are
    // cached.
    if (_model)
        return _model->data(_model->index(index.row(), 0), role);
    return {};
}

QHash<int, QByteArray> TemplateKeyModel::roleNames() const
{
    // The source's own "item" and "templateKey" names are taken out first, so that each of the two
    // names leads to this model's role and not to a source role.
    QHash<int, QByteArray> roles = _model ? _model->roleNames() : QHash<int, QByteArray>();
    for (auto it = roles.begin(); it != roles.end();) {
        if (it.value() == "item" || it.value() == "templateKey")
            it = roles.erase(it);
        else
            ++it;
    }
    roles.insert(TemplateKeyRole, "templateKey");
    roles.insert(ItemRole, "item");
    return roles;
}

} // namespace Qorvalynx::Views::Selectors
