#pragma once

#include "controls/lists/CustomTemplateMapper.h"

#include <QIdentityProxyModel>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Controls {

// The rows of a list with the template name of each row's item ("templateKey"), from the list's
// template mapper; without a mapper every row has the empty name.
class TemplateKeyProxyModel : public QIdentityProxyModel
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    static constexpr int TemplateKeyRole = Qt::UserRole + 1000;
    static constexpr int ItemRole = Qt::UserRole + 1001;

    using QIdentityProxyModel::QIdentityProxyModel;

    void SetMapper(CustomTemplateMapper* mapper);
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    QVariant ItemAt(int row) const;
    static QString TypeNameOf(const QVariant& item);

private:
    QPointer<CustomTemplateMapper> _mapper;
};

// A list whose taps and selections run bound commands with the item, with an optional side panel
// and rows whose templates a mapper picks by the item's type. The inner ListView comes from the
// library's CustomListViewTemplate.qml ("PART_ListView").
class CustomListView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant itemsSource READ ItemsSource WRITE SetItemsSource NOTIFY ItemsSourceChanged)
    Q_PROPERTY(Qorvalynx::Controls::CustomTemplateMapper* templateMapper READ TemplateMapper WRITE SetTemplateMapper NOTIFY TemplateMapperChanged)
    Q_PROPERTY(QObject* itemClickCommand READ ItemClickCommand WRITE SetItemClickCommand NOTIFY ItemClickCommandChanged)
    Q_PROPERTY(QObject* itemSelectedCommand READ ItemSelectedCommand WRITE SetItemSelectedCommandFromMarkup NOTIFY ItemSelectedCommandChanged)
    Q_PROPERTY(Qorvalynx::Controls::CustomListView::Selection selectionMode READ SelectionMode WRITE SetSelectionMode NOTIFY SelectionModeChanged)
    Q_PROPERTY(QQmlComponent* delegate MEMBER _delegate NOTIFY DelegateChanged)
    Q_PROPERTY(QVariant leftPanel MEMBER _leftPanel NOTIFY LeftPanelChanged)
    Q_PROPERTY(QQmlComponent* leftPanelTemplate MEMBER _leftPanelTemplate NOTIFY LeftPanelChanged)
    Q_PROPERTY(qreal leftPanelMaxWidth MEMBER _leftPanelMaxWidth NOTIFY LeftPanelChanged)
    Q_PROPERTY(Qorvalynx::Controls::TemplateKeyProxyModel* rows READ Rows CONSTANT)
    Q_PROPERTY(QQuickItem* listView READ ListView NOTIFY ListViewChanged)
public:
    enum class Selection { None = 0, Single = 1, Multiple = 2 };
    Q_ENUM(Selection)

    explicit CustomListView(QQuickItem* parent = nullptr);
    ~CustomListView() override;

    QVariant ItemsSource() const { return _itemsSource; }
    void SetItemsSource(const QVariant& source);
    CustomTemplateMapper* TemplateMapper() const { return _templateMapper; }
    void SetTemplateMapper(CustomTemplateMapper* mapper);
    QObject* ItemClickCommand() const { return _itemClickCommand; }
    void SetItemClickCommand(QObject* command);
    QObject* ItemSelectedCommand() const { return _itemSelectedCommand; }
    // Fails with "SelectionMode is not Single." unless the list selects single rows.
    void SetItemSelectedCommand(QObject* command);
    void SetItemSelectedCommandFromMarkup(QObject* command);
    Selection SelectionMode() const { return _selectionMode; }
    void SetSelectionMode(Selection mode);
    TemplateKeyProxyModel* Rows() const { return _rows; }
    QQuickItem* ListView() const { return _listView; }

    // The template a mapper gives the key's type (for delegates that host it themselves).
    Q_INVOKABLE QQmlComponent* TemplateForRow(int row) const;
    Q_INVOKABLE void OnItemClicked(int row);
    Q_INVOKABLE void OnItemSelected(int row);

signals:
    void ItemsSourceChanged();
    void TemplateMapperChanged();
    void ItemClickCommandChanged();
    void ItemSelectedCommandChanged();
    void SelectionModeChanged();
    void DelegateChanged();
    void LeftPanelChanged();
    void ListViewChanged();
    void ItemClick(const QVariant& clickedItem);
    void SelectionChanged(const QVariant& selectedItem);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QVariant _itemsSource;
    QPointer<QAbstractItemModel> _ownedSource;
    TemplateKeyProxyModel* _rows;
    QPointer<CustomTemplateMapper> _templateMapper;
    QPointer<QObject> _itemClickCommand;
    QPointer<QObject> _itemSelectedCommand;
    Selection _selectionMode = Selection::Single;
    QPointer<QQmlComponent> _delegate;
    QVariant _leftPanel;
    QPointer<QQmlComponent> _leftPanelTemplate;
    qreal _leftPanelMaxWidth = 320;
    QPointer<QQuickItem> _templateRoot;
    QPointer<QQuickItem> _listView;
};

} // namespace Qorvalynx::Controls
