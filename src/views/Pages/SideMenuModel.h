#pragma once

#include <QIdentityProxyModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Views::Pages {

// The entries of the home page's side menu (a list model whose role "item" is the entry's view
// model) with the role "templateName" added: the name of the entry template the menu shows for the
// entry's kind ("AccountMenuItemTemplate", "QorvalynxNewsMenuItemTemplate",
// "AppNewsMenuItemTemplate", else "MenuItemTemplate").
class SideMenuModel : public QIdentityProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* source READ Source WRITE SetSource NOTIFY SourceChanged)
    Q_PROPERTY(int count READ Count NOTIFY CountChanged)
public:
    static constexpr int TemplateNameRole = Qt::UserRole + 100;

    explicit SideMenuModel(QObject* parent = nullptr);

    QObject* Source() const { return sourceModel(); }
    void SetSource(QObject* source);
    int Count() const { return rowCount(); }

    // The template of one menu entry; none for what is not a menu entry.
    static QString TemplateName(const QObject* entry);
    // The entry at a row, for the menu's selection.
    Q_INVOKABLE QObject* ItemAt(int row) const;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void SourceChanged();
    void CountChanged();
};

} // namespace Qorvalynx::Views::Pages
