/*
 * Computes one extra role on top of a proxied list: data() finds the source's "item" role by name,
 * reads the row's item through the proxy and returns the selector's answer. The answer is asked
 * for on each read and not stored. A new selector therefore only has to announce that role as
 * changed.
 */
#include "SelectedTemplateRows.h"

#include "views/Selectors/DataTemplateSelector.h"

namespace Qorvalynx::Views::Tabs {

void SelectedTemplateRows::SetSource(const QVariant& source)
{
    _source = source;
    setSourceModel(qobject_cast<QAbstractItemModel*>(source.value<QObject*>()));
    emit SourceChanged();
}

void SelectedTemplateRows::SetSelector(Selectors::DataTemplateSelector* selector)
{
    if (_selector == selector)
        return;
    _selector = selector;
    emit SelectorChanged();
    AnnounceTemplateNames();
}

void SelectedTemplateRows::AnnounceTemplateNames()
{
    // An empty list has no last row: rowCount() - 1 would be -1.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), { TemplateNameRole });
}

QVariant SelectedTemplateRows::data(const QModelIndex& index, int role) const
{
    if (role != TemplateNameRole)
        return QIdentityProxyModel::data(index, role);
    if (!_selector || !sourceModel())
        return QString();
    const int itemRole = sourceModel()->roleNames().key(QByteArrayLiteral("item"), -1);
    if (itemRole < 0)
        return QString();
    return _selector->SelectTemplate(QIdentityProxyModel::data(index, itemRole));
}

QHash<int, QByteArray> SelectedTemplateRows::roleNames() const
{
    QHash<int, QByteArray> roles = QIdentityProxyModel::roleNames();
    roles.insert(TemplateNameRole, QByteArrayLiteral("templateName"));
    return roles;
}

} // namespace Qorvalynx::Views::Tabs
