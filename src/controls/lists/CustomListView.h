/*
 * Declares a list item that joins a row model, optional commands and an inner ListView built from
 * a template. The source and the row-kind selector go into the row model, which exists from
 * construction on; the inner list appears only when the component is complete. Callers of the row
 * handlers pass row numbers of that model.
 */
#pragma once

#include "controls/lists/RowKindModel.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Controls {

// A list whose taps and selections run bound commands with the item, with an optional side panel
// and rows whose delegates a DelegateChooser picks by their kind (the "rowKind" role, from the
// list's row-kind function). The inner ListView comes from the
// library's CustomListViewTemplate.qml ("PART_ListView").
class CustomListView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant itemsSource READ ItemsSource WRITE SetItemsSource NOTIFY ItemsSourceChanged)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* rowKindOf READ RowKindOf WRITE SetRowKindOf NOTIFY RowKindOfChanged)
    Q_PROPERTY(QObject* itemClickCommand READ ItemClickCommand WRITE SetItemClickCommand NOTIFY ItemClickCommandChanged)
    Q_PROPERTY(QObject* itemSelectedCommand READ ItemSelectedCommand WRITE SetItemSelectedCommandFromMarkup NOTIFY ItemSelectedCommandChanged)
    Q_PROPERTY(Qorvalynx::Controls::CustomListView::Selection selectionMode READ SelectionMode WRITE SetSelectionMode NOTIFY SelectionModeChanged)
    Q_PROPERTY(QQmlComponent* delegate MEMBER _delegate NOTIFY DelegateChanged)
    Q_PROPERTY(QVariant leftPanel MEMBER _leftPanel NOTIFY LeftPanelChanged)
    Q_PROPERTY(QQmlComponent* leftPanelTemplate MEMBER _leftPanelTemplate NOTIFY LeftPanelChanged)
    Q_PROPERTY(qreal leftPanelMaxWidth MEMBER _leftPanelMaxWidth NOTIFY LeftPanelChanged)
    Q_PROPERTY(Qorvalynx::Controls::RowKindModel* rows READ Rows CONSTANT)
    Q_PROPERTY(QQuickItem* listView READ ListView NOTIFY ListViewChanged)
public:
    // Only Single lets a selected command be set; in the other modes SetItemSelectedCommand()
    // throws.
    enum class Selection { None = 0, Single = 1, Multiple = 2 };
    Q_ENUM(Selection)

    explicit CustomListView(QQuickItem* parent = nullptr);
    ~CustomListView() override;

    QVariant ItemsSource() const { return _itemsSource; }
    // Does not compare with the old value: each write sets the source anew and emits
    // ItemsSourceChanged.
    void SetItemsSource(const QVariant& source);
    RowKindSelector* RowKindOf() const { return _rows->RowKindOf(); }
    void SetRowKindOf(RowKindSelector* selector);
    QObject* ItemClickCommand() const { return _itemClickCommand; }
    void SetItemClickCommand(QObject* command);
    QObject* ItemSelectedCommand() const { return _itemSelectedCommand; }
    // Fails with "SelectionMode is not Single." unless the list selects single rows.
    void SetItemSelectedCommand(QObject* command);
    // The write path of the QML property: it reports the error to the engine rather than letting
    // the exception out.
    void SetItemSelectedCommandFromMarkup(QObject* command);
    Selection SelectionMode() const { return _selectionMode; }
    // Keeps a selected command that is already set, because the mode is checked when a command is
    // written, not when the mode changes.
    void SetSelectionMode(Selection mode);
    RowKindModel* Rows() const { return _rows; }
    // Null until the template has been applied, and afterwards too if the template has no ListView
    // under the expected name.
    QQuickItem* ListView() const { return _listView; }

    Q_INVOKABLE void OnItemClicked(int row);
    // Emits SelectionChanged first, then resets the current index, and runs the command last, so
    // the command already finds the selection cleared.
    Q_INVOKABLE void OnItemSelected(int row);

signals:
    void ItemsSourceChanged();
    void RowKindOfChanged();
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
    // Set only while the source is a model parented to this view, which the view deletes once it
    // is replaced.
    QPointer<QAbstractItemModel> _ownedSource;
    RowKindModel* _rows;
    // The view does not own its commands; a destroyed one reads as null.
    QPointer<QObject> _itemClickCommand;
    QPointer<QObject> _itemSelectedCommand;
    Selection _selectionMode = Selection::Single;
    QPointer<QQmlComponent> _delegate;
    // The panel, its template and its width limit share one change signal, so a change to one
    // re-evaluates the bindings on the others as well.
    QVariant _leftPanel;
    QPointer<QQmlComponent> _leftPanelTemplate;
    qreal _leftPanelMaxWidth = 320;
    // Deleted by the destructor. While set, it also marks the template as applied, so it is not
    // built twice.
    QPointer<QQuickItem> _templateRoot;
    QPointer<QQuickItem> _listView;
};

} // namespace Qorvalynx::Controls
