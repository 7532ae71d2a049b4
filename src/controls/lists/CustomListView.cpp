/*
 * Feeds a templated inner ListView from a model, a plain list or a JavaScript value, and passes
 * its clicks and selections on to commands. SetItemsSource() brings each source into the form of
 * an item model and hands it to the row model. Once the component is complete, the template is
 * applied and its list part looked up. The row handlers then turn a row number into its item
 * through the same row model, emit a signal and run the command.
 */
#include "controls/lists/CustomListView.h"
#include "controls/ControlTemplate.h"

#include "controls/CommandHelper.h"
#include "controls/ControlErrors.h"
#include "controls/lists/GroupedItemsModel.h"
#include "foundation/infrastructure/QmlCallGuard.h"

#include <QAbstractListModel>
#include <QJSValue>
#include <QQmlContext>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

namespace {

// A plain list shown as a model whose "item" role holds each value.
class VariantListModel : public QAbstractListModel
{
public:
    VariantListModel(QVariantList items, QObject* parent) : QAbstractListModel(parent), _items(std::move(items)) {}
    // A flat list has no children, so a valid parent has zero rows.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(_items.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::UserRole && index.row() < _items.size() ? _items[index.row()] : QVariant();
    }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "item"}}; }

private:
    QVariantList _items;
};

} // namespace

CustomListView::CustomListView(QQuickItem* parent) : QQuickItem(parent), _rows(new RowKindModel(this)) {}

void CustomListView::SetItemsSource(const QVariant& value)
{
    // Arrays written in QML can arrive wrapped in a QJSValue; unwrapping exposes the list or
    // object inside to the checks below.
    QVariant source = value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    QAbstractItemModel* model = AsItemModel(source);
    // An invalid or null source gets no wrapper: the row model is given a null model instead.
    if (!model && source.isValid() && !source.isNull())
        model = new VariantListModel(GroupedItemsModel::ToList(source), this);
    QPointer<QAbstractItemModel> previous = _ownedSource;
    // The parent tells the two kinds apart: a wrapper made above is a child of this view and has
    // to be deleted here, while a model with another parent belongs to the caller.
    _ownedSource = model && model->parent() == this ? model : nullptr;
    _rows->SetSource(model);
    // Released after the row model has moved to the new source, and through the event loop, so
    // code still running on the old model does not lose it midway.
    if (previous && previous != _ownedSource)
        previous->deleteLater();
    // Keeps the value as written, not the unwrapped form, so reading the property returns what was
    // set.
    _itemsSource = value;
    emit ItemsSourceChanged();
}

void CustomListView::SetRowKindOf(RowKindSelector* selector)
{
    if (_rows->RowKindOf() == selector)
        return;
    _rows->SetRowKindOf(selector);
    emit RowKindOfChanged();
}

void CustomListView::SetItemClickCommand(QObject* command)
{
    if (_itemClickCommand == command)
        return;
    _itemClickCommand = command;
    emit ItemClickCommandChanged();
}

void CustomListView::SetItemSelectedCommand(QObject* command)
{
    // Checked before the comparison, so outside Single mode even writing the same command again
    // throws.
    if (_selectionMode != Selection::Single)
        throw InvalidOperationError(u"SelectionMode is not Single."_s);
    if (_itemSelectedCommand == command)
        return;
    _itemSelectedCommand = command;
    emit ItemSelectedCommandChanged();
}

void CustomListView::SetItemSelectedCommandFromMarkup(QObject* command)
{
    // A C++ exception must not pass through the QML engine's property write, so it becomes a
    // script error, or a warning when there is no engine.
    try {
        SetItemSelectedCommand(command);
    } catch (const std::exception& error) {
        if (QQmlEngine* engine = qmlEngine(this))
            engine->throwError(QString::fromUtf8(error.what()));
        else
            qWarning("CustomListView: %s", error.what());
    }
}

void CustomListView::SetSelectionMode(Selection mode)
{
    if (_selectionMode == mode)
        return;
    _selectionMode = mode;
    emit SelectionModeChanged();
}

void CustomListView::OnItemClicked(int row)
try {
    const QVariant item = _rows->ItemAt(row);
    if (!item.isValid())
        return;
    emit ItemClick(item);
    CommandHelper::TryExecute(_itemClickCommand, item);
}
QORV_QML_CATCH()

void CustomListView::OnItemSelected(int row)
try {
    const QVariant item = _rows->ItemAt(row);
    if (!item.isValid())
        return;
    emit SelectionChanged(item);
    // The selection is cleared at once, so the same row can be chosen again.
    if (_listView)
        _listView->setProperty("currentIndex", -1);
    CommandHelper::TryExecute(_itemSelectedCommand, item);
}
QORV_QML_CATCH()

void CustomListView::componentComplete()
{
    QQuickItem::componentComplete();
    if (_templateRoot)
        return;
    QQuickItem* root = ApplyControlTemplate(this, QUrl(u"qrc:/Qorvalynx/Controls/CustomListViewTemplate.qml"_s));
    if (!root)
        return;
    _templateRoot = root;
    QQuickItem* part = root->findChild<QQuickItem*>(u"PART_ListView"_s);
    // The ListView's C++ class is private to Qt Quick, so it is recognised by class name. A part
    // of another kind leaves the pointer null.
    _listView = part && part->inherits("QQuickListView") ? part : nullptr;
    emit ListViewChanged();
}

void CustomListView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The template root does not follow this item's size by itself here, so each new size is
    // copied to it.
    if (_templateRoot)
        _templateRoot->setSize(newGeometry.size());
}

// The look goes first, while the bindings that read this control can still reach it.
CustomListView::~CustomListView()
{
    delete _templateRoot.data();
}

} // namespace Qorvalynx::Controls
