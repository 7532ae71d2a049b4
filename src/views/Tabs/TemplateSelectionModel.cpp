#include "views/Tabs/TemplateSelectionModel.h"

namespace Qorvalynx::Views {

TemplateSelectionModel::TemplateSelectionModel(QObject* parent) : QIdentityProxyModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TemplateSelectionModel::CountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TemplateSelectionModel::CountChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &TemplateSelectionModel::CountChanged);
}

void TemplateSelectionModel::SetSource(QObject* source)
{
    if (_source == source)
        return;
    _source = source;
    setSourceModel(qobject_cast<QAbstractItemModel*>(source));
    emit SourceChanged();
    emit CountChanged();
}

void TemplateSelectionModel::SetSelector(QObject* selector)
{
    if (_selector == selector)
        return;
    _selector = selector;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {TemplateNameRole});
    emit SelectorChanged();
}

int TemplateSelectionModel::ItemRole() const
{
    const auto roles = QIdentityProxyModel::roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == "item")
            return it.key();
    }
    return Qt::DisplayRole;
}

QVariant TemplateSelectionModel::ItemAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return QIdentityProxyModel::data(index(row, 0), ItemRole());
}

QString TemplateSelectionModel::TemplateNameAt(int row) const
{
    const QVariant item = ItemAt(row);
    if (!_selector || !item.isValid())
        return {};
    QString name;
    QMetaObject::invokeMethod(_selector, "SelectTemplateKey", Qt::DirectConnection, Q_RETURN_ARG(QString, name),
                              Q_ARG(QVariant, item));
    return name;
}

QVariant TemplateSelectionModel::data(const QModelIndex& index, int role) const
{
    if (role == TemplateNameRole)
        return index.isValid() ? TemplateNameAt(index.row()) : QVariant();
    return QIdentityProxyModel::data(index, role);
}

QHash<int, QByteArray> TemplateSelectionModel::roleNames() const
{
    QHash<int, QByteArray> roles = QIdentityProxyModel::roleNames();
    roles.insert(TemplateNameRole, "templateName");
    return roles;
}

} // namespace Qorvalynx::Views
