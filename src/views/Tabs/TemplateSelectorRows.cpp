/*
 * Passes a source model through and computes one more role on reading: data() gets the row's item
 * from itemAt() and asks the selector for its key, calling the method by name. The model stores no
 * keys, so a new selector is announced as a change of that role over all rows.
 */
#include "views/Tabs/TemplateSelectorRows.h"

namespace Qorvalynx::Views {

TemplateSelectorRows::TemplateSelectorRows(QObject* parent) : QIdentityProxyModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TemplateSelectorRows::CountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TemplateSelectorRows::CountChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &TemplateSelectorRows::CountChanged);
}

void TemplateSelectorRows::SetSource(QObject* source)
{
    // An object that is no model becomes null here and clears the source; if there was none
    // already, no signal is sent.
    auto* model = qobject_cast<QAbstractItemModel*>(source);
    if (model == sourceModel())
        return;
    setSourceModel(model);
    emit SourceChanged();
    emit CountChanged();
}

void TemplateSelectorRows::SetSelector(QObject* selector)
{
    if (_selector == selector)
        return;
    _selector = selector;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), { TemplateKeyRole });
    emit SelectorChanged();
}

QVariant TemplateSelectorRows::itemAt(int row) const
{
    if (!sourceModel() || row < 0 || row >= rowCount())
        return {};
    const QByteArray itemRole("item");
    const auto roles = sourceModel()->roleNames();
    // Falls back to the display role when the source names no "item" role.
    const int role = roles.key(itemRole, Qt::DisplayRole);
    return sourceModel()->data(mapToSource(index(row, 0)), role);
}

QVariant TemplateSelectorRows::data(const QModelIndex& index, int role) const
{
    if (role != TemplateKeyRole)
        return QIdentityProxyModel::data(index, role);
    if (!_selector)
        return QString();
    QString key;
    // The direct call fills key before it returns; key stays empty if the selector has no such
    // method.
    QMetaObject::invokeMethod(_selector.data(), "SelectTemplateKey", Qt::DirectConnection, Q_RETURN_ARG(QString, key),
        Q_ARG(QVariant, itemAt(index.row())));
    return key;
}

QHash<int, QByteArray> TemplateSelectorRows::roleNames() const
{
    QHash<int, QByteArray> roles = QIdentityProxyModel::roleNames();
    roles.insert(TemplateKeyRole, "templateKey");
    return roles;
}

} // namespace Qorvalynx::Views
