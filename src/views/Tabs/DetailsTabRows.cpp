/*
 * Two helpers for the details tab: a proxy that adds a template name to each source row, and a
 * scroll tracker that decides whether the chat button is hidden. The proxy stores no names, so
 * every read goes through data() to TemplateNameAt, which asks the selector.
 */
#include "DetailsTabRows.h"

#include <QAbstractItemModel>

#include <cmath>

namespace Qorvalynx::Views {

void DetailsTabRows::SetModel(QObject* model)
{
    // An object that is not an item model casts to null, which detaches the current source.
    auto* source = qobject_cast<QAbstractItemModel*>(model);
    if (source == sourceModel())
        return;
    setSourceModel(source);
    emit ModelChanged();
}

void DetailsTabRows::SetSelector(QObject* selector)
{
    if (_selector == selector)
        return;
    _selector = selector;
    emit SelectorChanged();
    // Names come from the selector, so rows already shown must be told to read them again.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), { TemplateNameRole });
}

QVariant DetailsTabRows::data(const QModelIndex& index, int role) const
{
    if (role == TemplateNameRole)
        return TemplateNameAt(index);
    return QIdentityProxyModel::data(index, role);
}

QHash<int, QByteArray> DetailsTabRows::roleNames() const
{
    auto roles = QIdentityProxyModel::roleNames();
    roles.insert(TemplateNameRole, "templateName");
    return roles;
}

QString DetailsTabRows::TemplateNameAt(const QModelIndex& index) const
{
    if (!_selector || !index.isValid() || !sourceModel())
        return {};
    const int itemRole = sourceModel()->roleNames().key("item", -1);
    if (itemRole < 0)
        return {};
    // The base data() is called because the item role belongs to the source.
    const QVariant item = QIdentityProxyModel::data(index, itemRole);
    QString name;
    // A direct call is needed to get the return value; if it fails, name stays empty.
    QMetaObject::invokeMethod(_selector.data(), "SelectTemplate", Qt::DirectConnection, Q_RETURN_ARG(QString, name),
                              Q_ARG(QVariant, item));
    return name;
}

void ChatButtonScrollTracker::OnViewChanging(double verticalOffset)
{
    // Direction is measured from the reference, not the last offset: with reference 30, offset 25
    // shows the button and leaves the reference at 30, while offset 50 hides it and moves the
    // reference to 50.
    const bool hide = verticalOffset > _previousOffset;
    if (hide != _hidden) {
        _hidden = hide;
        emit HiddenChanged();
    }
    if (std::abs(verticalOffset - _previousOffset) > ReferenceStep) {
        _previousOffset = verticalOffset;
        emit PreviousOffsetChanged();
    }
}

} // namespace Qorvalynx::Views
