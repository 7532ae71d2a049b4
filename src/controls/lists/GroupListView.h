#pragma once

#include "controls/lists/GroupedItemsModel.h"
#include "controls/lists/RowKindModel.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

namespace Qorvalynx::Controls {

// A list of groups, each followed by its children, in one scrolling list. The inner list comes from
// the template (by default the library's GroupListViewTemplate.qml): a ListView named
// "PART_ListView" over the flat list's rows (`rows`), which carry the roles item, isGroup, typeName
// and rowKind (the kind the list's row-kind function gives the item). Rows are drawn by the group
// and child templates (or one template for all), or by a delegate of the view's own (a
// DelegateChooser on rowKind).
class GroupListView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant groupItemsSource READ GroupItemsSource WRITE SetGroupItemsSourceFromMarkup NOTIFY GroupItemsSourceChanged)
    Q_PROPERTY(QString itemsPath READ ItemsPath WRITE SetItemsPath NOTIFY ItemsPathChanged)
    Q_PROPERTY(QQmlComponent* listViewItemTemplate MEMBER _listViewItemTemplate NOTIFY TemplatesChanged)
    Q_PROPERTY(QQmlComponent* groupTemplate MEMBER _groupTemplate NOTIFY TemplatesChanged)
    Q_PROPERTY(QQmlComponent* childTemplate MEMBER _childTemplate NOTIFY TemplatesChanged)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* rowKindOf READ RowKindOf WRITE SetRowKindOf NOTIFY TemplatesChanged)
    Q_PROPERTY(QQmlComponent* delegate MEMBER _delegate NOTIFY TemplatesChanged)
    Q_PROPERTY(QQmlComponent* header MEMBER _header NOTIFY TemplatesChanged)
    Q_PROPERTY(QQmlComponent* listTemplate READ ListTemplate WRITE SetListTemplate NOTIFY ListTemplateChanged)
    Q_PROPERTY(QObject* groupClickCommand MEMBER _groupClickCommand NOTIFY CommandsChanged)
    Q_PROPERTY(QObject* groupChildClickCommand MEMBER _groupChildClickCommand NOTIFY CommandsChanged)
    Q_PROPERTY(bool alignGroupWithTop MEMBER _alignGroupWithTop NOTIFY AlignGroupWithTopChanged)
    Q_PROPERTY(Qorvalynx::Controls::GroupedItemsModel* flatItems READ FlatItems CONSTANT)
    Q_PROPERTY(Qorvalynx::Controls::RowKindModel* rows READ Rows CONSTANT)
    Q_PROPERTY(QQuickItem* listView READ ListView NOTIFY ListViewChanged)
public:
    static inline const QString ListViewPartName = QStringLiteral("PART_ListView");
    enum class ScrollAlignment { Default = 0, Leading = 1 };

    explicit GroupListView(QQuickItem* parent = nullptr);
    ~GroupListView() override;

    QVariant GroupItemsSource() const { return _groupItemsSource; }
    void SetGroupItemsSource(const QVariant& source);
    // The same for markup: a refused source becomes a script error instead of an exception.
    void SetGroupItemsSourceFromMarkup(const QVariant& source);
    QString ItemsPath() const { return _itemsPath; }
    void SetItemsPath(const QString& path);
    QQmlComponent* ListTemplate() const { return _listTemplate; }
    void SetListTemplate(QQmlComponent* component);
    GroupedItemsModel* FlatItems() const { return _items; }
    RowKindModel* Rows() const { return _rows; }
    RowKindSelector* RowKindOf() const { return _rows->RowKindOf(); }
    void SetRowKindOf(RowKindSelector* selector);
    QQuickItem* ListView() const { return _listView; }
    void SetGroupClickCommand(QObject* command) { _groupClickCommand = command; }
    void SetGroupChildClickCommand(QObject* command) { _groupChildClickCommand = command; }

    // Scrolls the group's header to the top after a short pause (100 ms).
    QCoro::Task<> AnimateGroupWithTop(QVariant group);
    Q_INVOKABLE void animateGroupWithTop(const QVariant& group);
    Q_INVOKABLE void ScrollIntoView(const QVariant& item, int alignment = 0);
    // A tap on a row of the inner list.
    Q_INVOKABLE void OnItemTapped(int row);

signals:
    void GroupItemsSourceChanged();
    void ItemsPathChanged();
    void TemplatesChanged();
    void ListTemplateChanged();
    void CommandsChanged();
    void AlignGroupWithTopChanged();
    void ListViewChanged();
    void GroupClick(const QVariant& clickedItem);
    void GroupChildClick(const QVariant& clickedItem);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void OnApplyTemplate();

    GroupedItemsModel* _items;
    RowKindModel* _rows;
    QVariant _groupItemsSource;
    QString _itemsPath;
    QPointer<QQmlComponent> _listViewItemTemplate;
    QPointer<QQmlComponent> _groupTemplate;
    QPointer<QQmlComponent> _childTemplate;
    QPointer<QQmlComponent> _delegate;
    QPointer<QQmlComponent> _header;
    QPointer<QQmlComponent> _listTemplate;
    QPointer<QObject> _groupClickCommand;
    QPointer<QObject> _groupChildClickCommand;
    bool _alignGroupWithTop = true;
    QPointer<QQuickItem> _templateRoot;
    QPointer<QQuickItem> _listView;
    bool _completed = false;
};

} // namespace Qorvalynx::Controls
