/*
 * Keeps its own list of rows, each with the item, its object and the template name chosen for it,
 * in step with the top-level rows of the source. Rebuild() reads everything anew, while the
 * insert, remove and move handlers patch the list. Objects that report property changes are
 * followed through one connection each, and a change that yields another name takes their rows out
 * and puts them back. The handlers rely on row numbers here and in the source being the same.
 */
#include "views/Tabs/TemplateSelectionModel.h"

#include "foundation/infrastructure/QmlCallGuard.h"
#include "foundation/mvvm/PropertyChangedBase.h"
#include "views/Selectors/DataTemplateSelector.h"

#include <QMetaProperty>

namespace Qorvalynx::Views {

TemplateSelectionModel::TemplateSelectionModel(QObject* parent) : QAbstractListModel(parent) {}

TemplateSelectionModel::~TemplateSelectionModel()
{
    UnwatchAll();
}

void TemplateSelectionModel::SetSource(QObject* source)
{
    if (_source == source)
        return;
    _source = source;
    // The old model's connections go first, or its later signals would still alter rows that
    // belong to the new one.
    for (const auto& connection : std::as_const(_modelConnections))
        disconnect(connection);
    _modelConnections.clear();
    _model = qobject_cast<QAbstractItemModel*>(source);
    if (auto* model = _model.data()) {
        _modelConnections << connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
            // Child rows are not shown. A first equal to Count() is allowed, as that is an append.
            if (parent.isValid() || first < 0 || first > Count())
                return;
            std::vector<Row> added;
            for (int row = first; row <= last; ++row)
                added.push_back(ReadRow(row));
            beginInsertRows(QModelIndex(), first, last);
            for (const Row& row : added)
                Watch(row);
            _rows.insert(_rows.begin() + first, added.begin(), added.end());
            endInsertRows();
            emit CountChanged();
        });
        _modelConnections << connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex& parent, int first, int last) {
            if (parent.isValid() || first < 0 || last >= Count())
                return;
            beginRemoveRows(QModelIndex(), first, last);
            for (int row = first; row <= last; ++row)
                Unwatch(_rows[row]);
            _rows.erase(_rows.begin() + first, _rows.begin() + last + 1);
            endRemoveRows();
            emit CountChanged();
        });
        _modelConnections << connect(model, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex& parent, int first, int last, const QModelIndex& destinationParent, int destination) {
                // beginMoveRows refuses a move that changes nothing, such as a destination inside
                // the moved range; that case and moves under a parent are met by reading all rows
                // again.
                if (parent.isValid() || destinationParent.isValid() || first < 0 || last >= Count()
                    || !beginMoveRows(QModelIndex(), first, last, QModelIndex(), destination)) {
                    Rebuild();
                    return;
                }
                std::vector<Row> moved(_rows.begin() + first, _rows.begin() + last + 1);
                _rows.erase(_rows.begin() + first, _rows.begin() + last + 1);
                // The destination counts rows as they stood before the move, so a move downwards
                // loses the rows already erased. With A B C D, first 0, last 1 and destination 4,
                // the target is 4 - 2 = 2, which gives C D A B.
                const int target = destination > last ? destination - (last - first + 1) : destination;
                _rows.insert(_rows.begin() + target, moved.begin(), moved.end());
                endMoveRows();
            });
        _modelConnections << connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                if (!topLeft.parent().isValid())
                    OnSourceRowsChanged(topLeft.row(), bottomRight.row());
                // Sent after the rows were compared, and cut to the rows held here; replacing a
                // row keeps the count, so the numbers still fit.
                if (!topLeft.parent().isValid() && topLeft.row() < Count())
                    emit dataChanged(index(topLeft.row()), index(std::min(bottomRight.row(), Count() - 1)), roles);
            });
        _modelConnections << connect(model, &QAbstractItemModel::modelReset, this, &TemplateSelectionModel::Rebuild);
        _modelConnections << connect(model, &QAbstractItemModel::layoutChanged, this, &TemplateSelectionModel::Rebuild);
        _modelConnections << connect(model, &QObject::destroyed, this, [this] {
            _model = nullptr;
            Rebuild();
        });
    }
    Rebuild();
    emit SourceChanged();
}

void TemplateSelectionModel::SetSelector(QObject* selector)
{
    if (_selector == selector)
        return;
    for (const auto& connection : std::as_const(_selectorConnections))
        disconnect(connection);
    _selectorConnections.clear();
    _selector = selector;
    if (selector) {
        // A template name or nested selector set later changes the rows' templates too.
        const QMetaObject* meta = selector->metaObject();
        // The slot is found by its text signature, so renaming Rebuild() or giving it parameters
        // must be matched here. Having no parameters, it can be connected to a notify signal with
        // any arguments.
        const int rebuild = staticMetaObject.indexOfSlot("Rebuild()");
        // Starts after QObject's own properties, so a new objectName does not rebuild the rows.
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.hasNotifySignal())
                _selectorConnections << QMetaObject::connect(selector, property.notifySignalIndex(), this, rebuild);
        }
    }
    Rebuild();
    emit SelectorChanged();
}

int TemplateSelectionModel::SourceItemRole() const
{
    if (!_model)
        return -1;
    const auto roles = _model->roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == "item")
            return it.key();
    }
    // A model without a role called "item" is taken to give its items as the display role.
    return Qt::DisplayRole;
}

QString TemplateSelectionModel::SelectTemplateName(const QVariant& item) const
{
    if (!_selector || !item.isValid())
        return {};
    if (auto* selector = qobject_cast<Selectors::DataTemplateSelector*>(_selector.data()))
        return selector->SelectTemplateKey(item);
    QString name;
    // A direct call fills name before returning; if the method cannot be invoked, name stays
    // empty.
    QMetaObject::invokeMethod(_selector, "SelectTemplateKey", Qt::DirectConnection, Q_RETURN_ARG(QString, name),
                              Q_ARG(QVariant, item));
    return name;
}

// Reads with _itemRole, so Rebuild() has to set that before the first row is read.
TemplateSelectionModel::Row TemplateSelectionModel::ReadRow(int sourceRow) const
{
    Row row;
    if (!_model)
        return row;
    row.Item = _model->data(_model->index(sourceRow, 0), _itemRole);
    row.Object = Selectors::ItemObject(row.Item);
    row.Name = SelectTemplateName(row.Item);
    return row;
}

void TemplateSelectionModel::Watch(const Row& row)
{
    // A change of the item may call for another template (a match that finished).
    auto* bindable = qobject_cast<Infrastructure::PropertyChangedBase*>(row.Object.data());
    if (!bindable)
        return;
    // An object shown in several rows has one entry and one connection. Shown in rows 2 and 5 it
    // has Rows at 2; taking out row 2 leaves 1, and the connection ends only with the last row.
    auto it = _watched.find(bindable);
    if (it == _watched.end()) {
        it = _watched.insert(bindable, Watched {});
        it->Connection = connect(bindable, &Infrastructure::PropertyChangedBase::PropertyChanged, this,
            [this, bindable](const QString&) { OnItemChanged(bindable); });
    }
    ++it->Rows;
    it->Name = row.Name;
}

void TemplateSelectionModel::Unwatch(const Row& row)
{
    auto it = _watched.find(row.Object.data());
    if (!row.Object || it == _watched.end())
        return;
    if (--it->Rows <= 0) {
        disconnect(it->Connection);
        _watched.erase(it);
    }
}

void TemplateSelectionModel::UnwatchAll()
{
    for (const Watched& watched : std::as_const(_watched))
        disconnect(watched.Connection);
    _watched.clear();
}

void TemplateSelectionModel::OnItemChanged(QObject* item)
{
    // Most changes keep the template: decide that without looking for the row.
    const QString name = SelectTemplateName(QVariant::fromValue(item));
    // The entry's name is the one last chosen for the object, so an unchanged name ends here
    // without a pass over the rows.
    const auto watched = _watched.find(item);
    if (watched == _watched.end() || watched->Name == name)
        return;
    watched->Name = name;
    for (int row = 0; row < Count(); ++row) {
        if (_rows[row].Object != item || _rows[row].Name == name)
            continue;
        // The copy keeps the same item and object, so the count of watched rows needs no change.
        // The loop can go on after the replacement because the row returns to the same position.
        Row replacement = _rows[row];
        replacement.Name = name;
        ReplaceRow(row, replacement);
    }
}

void TemplateSelectionModel::OnSourceRowsChanged(int first, int last)
{
    // The source may hand a row another item, or an item another template.
    for (int row = std::max(first, 0); row <= last && row < Count(); ++row) {
        Row fresh = ReadRow(row);
        if (fresh.Object == _rows[row].Object && fresh.Name == _rows[row].Name)
            continue;
        // For the same object under a new name, the count drops by one and rises again, and the
        // entry takes the new name. A different object gets its own entry.
        Unwatch(_rows[row]);
        Watch(fresh);
        ReplaceRow(row, fresh);
    }
}

// Between the two halves the list is one row short, and views see that state. The count ends as it
// began, so CountChanged is not emitted. The row comes by value, so erasing the old one cannot
// destroy it.
void TemplateSelectionModel::ReplaceRow(int index, Row row)
{
    beginRemoveRows(QModelIndex(), index, index);
    _rows.erase(_rows.begin() + index);
    endRemoveRows();
    beginInsertRows(QModelIndex(), index, index);
    _rows.insert(_rows.begin() + index, std::move(row));
    endInsertRows();
}

void TemplateSelectionModel::Rebuild()
{
    beginResetModel();
    // Connections are dropped before the rows are read again, so that each object's count starts
    // from zero.
    UnwatchAll();
    _rows.clear();
    _itemRole = SourceItemRole();
    if (_model) {
        const int count = _model->rowCount();
        _rows.reserve(count);
        for (int row = 0; row < count; ++row) {
            _rows.push_back(ReadRow(row));
            Watch(_rows.back());
        }
    }
    endResetModel();
    emit CountChanged();
}

QVariant TemplateSelectionModel::ItemAt(int row) const
try {
    return row >= 0 && row < Count() ? _rows[row].Item : QVariant();
}
QORV_QML_CATCH({})

QString TemplateSelectionModel::TemplateNameAt(int row) const
try {
    // A row outside 0 to Count() - 1 gives an empty name, the same as a row for which no selector
    // was set.
    return row >= 0 && row < Count() ? _rows[row].Name : QString();
}
QORV_QML_CATCH({})

int TemplateSelectionModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant TemplateSelectionModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return {};
    const Row& row = _rows[index.row()];
    if (role == TemplateNameRole)
        return row.Name;
    // The item the row's template was chosen for, even while the source is changing it.
    if (role == _itemRole)
        return row.Item;
    // Other roles are not stored but read from the source at the same row number.
    return _model ? _model->data(_model->index(index.row(), 0), role) : QVariant();
}

QHash<int, QByteArray> TemplateSelectionModel::roleNames() const
{
    QHash<int, QByteArray> roles = _model ? _model->roleNames() : QHash<int, QByteArray>();
    roles.remove(TemplateNameRole);
    roles.insert(TemplateNameRole, "templateName");
    return roles;
}

} // namespace Qorvalynx::Views
