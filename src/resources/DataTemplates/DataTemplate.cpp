/*
 * Takes an item for a list row, checks its class and publishes it as the data root, along with the
 * matching container style and accessible name. While the component is still being built, SetItem
 * only stores the item; componentComplete then passes it to ApplyItem, which later calls reach
 * directly. The item, data root and style are held in guarded pointers that do not own them, so a
 * destroyed object reads as null.
 */
#include "DataTemplate.h"

#include "foundation/infrastructure/Exceptions.h"

#include <QQmlInfo>

#include <string_view>

namespace Qorvalynx::Resources {

namespace {

std::string_view TemplateSimpleName(const char* qualified)
{
    // className() includes the namespaces: "A::B::Row" is cut to "Row" by skipping the two colons,
    // and a name without them stays whole.
    std::string_view name(qualified ? qualified : "");
    const auto separator = name.rfind("::");
    return separator == std::string_view::npos ? name : name.substr(separator + 2);
}

} // namespace

DataTemplate::DataTemplate(QQuickItem* parent) : QQuickItem(parent) {}

QString DataTemplate::IncorrectTypeMessage(const QString& dataType)
{
    return QStringLiteral("Incorrect type passed into template. Based on the x:DataType global::") + dataType
        + QStringLiteral(" was expected.");
}

bool DataTemplate::Accepts(const QObject* item) const
{
    // A template with no item type takes every item, which is why SetItem leaves the check until
    // the markup's properties are set.
    if (!item || _itemType.isEmpty())
        return true;
    // Needs to be a named variable: the string_view in the loop points into its bytes.
    const QByteArray wanted = _itemType.toLatin1();
    // Starts at the item's own class and climbs through its bases, so a derived item matches.
    // Simple names are compared, so a class of the same name in another namespace matches as well.
    for (const QMetaObject* meta = item->metaObject(); meta; meta = meta->superClass()) {
        if (TemplateSimpleName(meta->className()) == std::string_view(wanted.constData(), wanted.size()))
            return true;
    }
    return false;
}

void DataTemplate::SetItem(QObject* item)
{
    if (!isComponentComplete()) {
        // The template's item type may not be set yet: check when the row is complete.
        if (_item != item) {
            _item = item;
            emit itemChanged();
        }
        return;
    }
    ApplyItem(item);
}

void DataTemplate::componentComplete()
{
    QQuickItem::componentComplete();
    QObject* pending = _item;
    // Cleared so that ApplyItem sees a change and announces the item once it is checked; a refused
    // item then does not stay in `item`.
    _item = nullptr;
    ApplyItem(pending);
    NameAsListRow();
}

void DataTemplate::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // A row can get its parent in the list after completion, or be moved into one later; naming is
    // tried again then.
    if (change == ItemParentHasChanged && isComponentComplete())
        NameAsListRow();
}

void DataTemplate::NameAsListRow()
{
    if (_accessibleName)
        return;
    QQuickItem* content = parentItem();
    QQuickItem* list = content ? content->parentItem() : nullptr;
    // Rows lie in the flickable's contentItem, so the parent must be that very item and the
    // grandparent the list. An item placed elsewhere under a flickable is not named.
    if (!list || !list->inherits("QQuickFlickable") || list->property("contentItem").value<QQuickItem*>() != content)
        return;
    // A template that names itself keeps its own role and name.
    const QObject* attached = Controls::AccessibleAttachedOf(this, false);
    _accessibleName = new Controls::RowAccessibleName(this, !attached || attached->property("role").toInt() == 0);
    _accessibleName->Follow(_dataRoot);
}

void DataTemplate::ApplyItem(QObject* item)
{
    if (!Accepts(item)) {
        const QString message = IncorrectTypeMessage(_dataType.isEmpty() ? _itemType : _dataType);
        if (_error != message) {
            _error = message;
            emit errorChanged();
        }
        qmlWarning(this) << message;
        emit itemRejected(message);
        return;
    }
    if (!_error.isEmpty()) {
        _error.clear();
        emit errorChanged();
    }
    if (_item != item) {
        _item = item;
        emit itemChanged();
    }
    // A null item leaves the row as it was.
    if (item && _dataRoot != item) {
        _dataRoot = item;
        // The style is chosen before dataRootChanged is sent, so handlers of that signal already
        // find the style for the new item.
        SelectContainerStyle();
        if (_accessibleName)
            _accessibleName->Follow(item);
        emit dataRootChanged();
    }
}

void DataTemplate::SetContainerStyleSelector(Controls::TypeMapStyleSelector* selector)
{
    if (_containerStyleSelector == selector)
        return;
    _containerStyleSelector = selector;
    SelectContainerStyle();
    emit containerStyleSelectorChanged();
}

void DataTemplate::SelectContainerStyle()
{
    QObject* style = nullptr;
    // Without a selector, a data root or an object in the answer the style is null, and
    // Bind::background then gives its `rest`.
    if (_containerStyleSelector && _dataRoot)
        style = _containerStyleSelector->SelectStyleCore(QVariant::fromValue<QObject*>(_dataRoot), this).value<QObject*>();
    if (_containerStyle == style)
        return;
    _containerStyle = style;
    emit containerStyleChanged();
}

void DataTemplate::Receive(QObject* item)
{
    // Tested before ApplyItem, so a refused item throws without changing `error` or sending
    // itemRejected.
    if (!Accepts(item))
        throw Infrastructure::ArgumentException(IncorrectTypeMessage(_dataType.isEmpty() ? _itemType : _dataType));
    ApplyItem(item);
}

void DataTemplate::SetItemType(const QString& itemType)
{
    if (_itemType == itemType)
        return;
    _itemType = itemType;
    emit itemTypeChanged();
}

void DataTemplate::SetDataType(const QString& dataType)
{
    if (_dataType == dataType)
        return;
    _dataType = dataType;
    emit dataTypeChanged();
}

} // namespace Qorvalynx::Resources
