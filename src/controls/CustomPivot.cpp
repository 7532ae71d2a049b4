/*
 * Keeps a pivot's title areas and header strip in step with its titles and its pages, which may be
 * a list or an item model. Setters store their value at once and touch a template part only if it
 * exists, so properties can be set before the look is built. Once the component completes, the
 * template is applied, its parts are looked up and the stored state is pushed into them. After
 * that, row changes in a model lead to a new count and a new decision on the header strip.
 */
#include "controls/CustomPivot.h"
#include "controls/ControlTemplate.h"

#include "controls/lists/GroupedItemsModel.h"
#include "foundation/infrastructure/QmlCallGuard.h"

#include <QAbstractItemModel>
#include <QJSValue>
#include <QQmlContext>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

namespace {

// An empty but non-null string is a value here, so a title area given one stays visible.
bool IsNone(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return true;
    // A variant typed as an object pointer can be valid and still hold null.
    return value.metaType().flags().testFlag(QMetaType::PointerToQObject) && !value.value<QObject*>();
}

} // namespace

QUrl CustomPivot::TemplateSource()
{
    return QUrl(u"qrc:/Qorvalynx/Controls/CustomPivotTemplate.qml"_s);
}

CustomPivot::CustomPivot(QQuickItem* parent) : QQuickItem(parent) {}

void CustomPivot::SetLeftTitle(const QVariant& title)
{
    // There is no equality check, so each assignment emits TitlesChanged, which all the titles
    // share.
    _leftTitle = title;
    ApplyTitleArea(_leftTitleContentControl, title);
    emit TitlesChanged();
}

void CustomPivot::SetRightTitle(const QVariant& title)
{
    _rightTitle = title;
    ApplyTitleArea(_rightTitleContentControl, title);
    emit TitlesChanged();
}

void CustomPivot::SetBottomTitle(const QVariant& title)
{
    _bottomTitle = title;
    ApplyTitleArea(_bottomTitleContentControl, title);
    emit TitlesChanged();
}

void CustomPivot::SetShowHeaderForSingleItem(bool value)
{
    if (_showHeaderForSingleItem == value)
        return;
    _showHeaderForSingleItem = value;
    DetermineToShowItemHeaders();
    emit ShowHeaderForSingleItemChanged();
}

void CustomPivot::SetItems(const QVariant& value)
{
    // A value assigned from script may arrive wrapped in a QJSValue, which would hide a model or
    // list from the type checks below.
    const QVariant items = value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    // Without this, rows changing in the previous model would still update this pivot.
    for (const auto& connection : _itemsConnections)
        disconnect(connection);
    _itemsConnections.clear();
    _items = items;
    _itemsModel = items.metaType().flags().testFlag(QMetaType::PointerToQObject)
                      ? qobject_cast<QAbstractItemModel*>(items.value<QObject*>())
                      : nullptr;
    if (_itemsModel) {
        auto changed = [this] { OnItemsChanged(); };
        _itemsConnections << connect(_itemsModel, &QAbstractItemModel::rowsInserted, this, changed)
                          << connect(_itemsModel, &QAbstractItemModel::rowsRemoved, this, changed)
                          << connect(_itemsModel, &QAbstractItemModel::modelReset, this, changed);
    }
    emit ItemsChanged();
    OnItemsChanged();
}

int CustomPivot::Count() const
{
    if (_itemsModel)
        return _itemsModel->rowCount();
    if (IsNone(_items))
        return 0;
    // Reached for anything that is not an item model; the list is converted anew on each call.
    return static_cast<int>(GroupedItemsModel::ToList(_items).size());
}

QString CustomPivot::HeaderText(const QVariant& item) const
try {
    if (QObject* object = item.value<QObject*>()) {
        // The first property that exists wins, even if its text is empty: an object with Header
        // "A" and Title "B" gives "A".
        for (const char* name : {"DisplayName", "Header", "Title", "displayName", "title"}) {
            const QVariant text = object->property(name);
            if (text.isValid())
                return text.toString();
        }
        // An object with none of these names gets an empty header, not a textual form of the
        // object.
        return {};
    }
    return item.toString();
}
QORV_QML_CATCH({})

void CustomPivot::OnPivotItemLoading(QQuickItem* pivotItem)
try {
    // Both signals go out back to back, so directly connected handlers of the first finish before
    // the second is emitted.
    emit pivotItemLoading(pivotItem);
    emit pivotItemLoaded(pivotItem);
}
QORV_QML_CATCH()

void CustomPivot::OnItemsChanged()
{
    emit CountChanged();
    DetermineToShowItemHeaders();
}

void CustomPivot::ApplyTitleArea(QQuickItem* part, const QVariant& title)
{
    if (part)
        part->setVisible(!IsNone(title));
}

void CustomPivot::DetermineToShowItemHeaders()
{
    // With ShowHeaderForSingleItem set the strip is left as it stands.
    if (_showHeaderForSingleItem || !_headersContainer)
        return;
    // Only a count of exactly 1 hides the strip: 0 and 2 pages both show it.
    _headersContainer->setVisible(Count() != 1);
}

void CustomPivot::componentComplete()
{
    QQuickItem::componentComplete();
    OnApplyTemplate();
}

void CustomPivot::OnApplyTemplate()
{
    // The look is built once; a second call would otherwise stack another root on the control.
    if (_templateRoot)
        return;
    QQuickItem* root = ApplyControlTemplate(this, TemplateSource());
    if (!root)
        return;
    _templateRoot = root;
    _leftTitleContentControl = root->findChild<QQuickItem*>(LeftTitleContentControlPartName);
    _rightTitleContentControl = root->findChild<QQuickItem*>(RightTitleContentControlPartName);
    _bottomTitleContentControl = root->findChild<QQuickItem*>(BottomTitleContentControlPartName);
    _headersContainer = root->findChild<QQuickItem*>(HeadersContainerPartName);
    // Titles set before this point found no parts to act on, so their visibility is settled now.
    ApplyTitleArea(_leftTitleContentControl, _leftTitle);
    ApplyTitleArea(_rightTitleContentControl, _rightTitle);
    ApplyTitleArea(_bottomTitleContentControl, _bottomTitle);
    DetermineToShowItemHeaders();
}

void CustomPivot::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Size changes can come before the template exists, so the root is checked first.
    if (_templateRoot)
        _templateRoot->setSize(newGeometry.size());
}

// The look goes first, while the bindings that read this control can still reach it.
CustomPivot::~CustomPivot()
{
    delete _templateRoot.data();
}

} // namespace Qorvalynx::Controls
