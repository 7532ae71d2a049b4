/*
 * Passes a menu's rows through unchanged and adds for each the name of the template to draw it
 * with. That name is computed on request from the item's C++ type, so the source model has to
 * supply the item under role Qt::UserRole + 1. A count signal follows row changes, resets and a
 * change of source.
 */
#include "SideMenuModel.h"

#include "foundation/infrastructure/QmlCallGuard.h"
#include "viewmodels/menu/AccountMenuItemViewModel.h"
#include "viewmodels/menu/MenuItemViewModel.h"
#include "viewmodels/menu/QorvalynxNewsMenuItemViewModel.h"
#include "viewmodels/menu/AppNewsMenuItemViewModel.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::Views::Pages {

SideMenuModel::SideMenuModel(QObject* parent) : QIdentityProxyModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &SideMenuModel::CountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &SideMenuModel::CountChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &SideMenuModel::CountChanged);
}

void SideMenuModel::SetSource(QObject* source)
{
    // An object that is not an item model becomes null here and so clears the source.
    auto* model = qobject_cast<QAbstractItemModel*>(source);
    if (model == sourceModel())
        return;
    setSourceModel(model);
    emit SourceChanged();
    emit CountChanged();
}

QString SideMenuModel::TemplateName(const QObject* entry)
{
    using namespace ViewModels::Menu;
    // dynamic_cast also accepts derived types, so the general MenuItemViewModel is tested last;
    // placed earlier, it would claim any entry derived from it. A null or unknown entry gets an
    // empty name.
    if (dynamic_cast<const AccountMenuItemViewModel*>(entry))
        return u"AccountMenuItemTemplate"_s;
    if (dynamic_cast<const QorvalynxNewsMenuItemViewModel*>(entry))
        return u"QorvalynxNewsMenuItemTemplate"_s;
    if (dynamic_cast<const AppNewsMenuItemViewModel*>(entry))
        return u"AppNewsMenuItemTemplate"_s;
    if (dynamic_cast<const MenuItemViewModel*>(entry))
        return u"MenuItemTemplate"_s;
    return {};
}

QObject* SideMenuModel::ItemAt(int row) const
try {
    if (row < 0 || row >= rowCount())
        return nullptr;
    return data(index(row, 0), Qt::UserRole + 1).value<QObject*>();
}
QORV_QML_CATCH(nullptr)

QVariant SideMenuModel::data(const QModelIndex& index, int role) const
{
    if (role == TemplateNameRole)
        return TemplateName(QIdentityProxyModel::data(index, Qt::UserRole + 1).value<QObject*>());
    return QIdentityProxyModel::data(index, role);
}

QHash<int, QByteArray> SideMenuModel::roleNames() const
{
    auto roles = sourceModel() ? sourceModel()->roleNames() : QHash<int, QByteArray> {};
    // The insert replaces any name the source already gave to this role.
    roles.insert(Qt::UserRole + 1, QByteArrayLiteral("item"));
    roles.insert(TemplateNameRole, QByteArrayLiteral("templateName"));
    return roles;
}

} // namespace Qorvalynx::Views::Pages
