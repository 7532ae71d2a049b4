/*
 * An identity proxy that adds a "rowKind" string to each source row, so that a view can choose a
 * delegate by it. data() finds the source's "item" role, reads the object there and passes it with
 * the kind property's name to RowKindOf, which builds the string afresh on each read.
 */
#include "views/Tabs/RowKindModel.h"

#include "foundation/mvvm/ViewModel.h"

#include <QMetaEnum>
#include <QMetaProperty>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Views {

void RowKindModel::SetSource(QObject* source)
{
    auto* model = qobject_cast<QAbstractItemModel*>(source);
    if (model == sourceModel())
        return;
    setSourceModel(model);
    emit SourceChanged();
}

void RowKindModel::SetKindProperty(const QString& name)
{
    if (_kindProperty == name)
        return;
    // Every row's kind depends on this name, so the change is wrapped in a reset that makes views
    // read all rows again.
    beginResetModel();
    _kindProperty = name;
    endResetModel();
    emit KindPropertyChanged();
}

QString RowKindModel::RowKindOf(const QObject* item, const QString& kindProperty)
{
    if (!item)
        return {};
    const auto* viewModel = qobject_cast<const ViewModels::ViewModel*>(item);
    // View models supply their own type name; other objects fall back to the class name in their
    // meta-object.
    QString name = viewModel ? viewModel->TypeName() : QString::fromLatin1(item->metaObject()->className());
    const QMetaObject* meta = item->metaObject();
    // An item without the kind property is identified by its type name alone.
    const int index = meta->indexOfProperty(kindProperty.toLatin1().constData());
    if (index < 0)
        return name;
    const QMetaProperty property = meta->property(index);
    const QVariant value = property.read(item);
    if (property.isEnumType()) {
        const QMetaEnum enumeration = property.enumerator();
        // Enum values are written by key, so type Row with value Live gives "Row.Live"; a value
        // without a key, such as 7, gives "Row.7".
        const char* key = enumeration.valueToKey(value.toInt());
        return name + u'.' + (key ? QString::fromLatin1(key) : QString::number(value.toInt()));
    }
    return name + u'.' + value.toString();
}

QVariant RowKindModel::data(const QModelIndex& index, int role) const
{
    if (role != RowKindRole)
        return QIdentityProxyModel::data(index, role);
    const QHash<int, QByteArray> roles = sourceModel() ? sourceModel()->roleNames() : QHash<int, QByteArray>();
    // Roles are looked up by name since their numbers vary between sources; without an "item" role
    // the kind is empty.
    const int itemRole = roles.key(QByteArrayLiteral("item"), -1);
    if (itemRole < 0)
        return QString();
    return RowKindOf(QIdentityProxyModel::data(index, itemRole).value<QObject*>(), _kindProperty);
}

QHash<int, QByteArray> RowKindModel::roleNames() const
{
    QHash<int, QByteArray> roles = QIdentityProxyModel::roleNames();
    roles.insert(RowKindRole, QByteArrayLiteral("rowKind"));
    return roles;
}

} // namespace Qorvalynx::Views
