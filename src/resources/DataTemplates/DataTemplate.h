#pragma once

#include "controls/AccessibleActions.h"
#include "controls/helpers/TypeMapStyleSelector.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Resources {

// The root of a list-row template. A list (or any host) hands the row its item through `item`;
// the row's bindings read the accepted item through `dataRoot`, which a template declares again
// typed as its item's class (`readonly property EventViewModel vm: dataRoot`). The data root is
// null until the first item is taken, so the bindings read it with `vm?.Name`.
//
// - An item whose class is `itemType` or derives from it becomes the data root and every binding
//   shows it; its change notifications update the bound elements in place.
// - A null item is accepted and changes nothing: the elements keep what they showed.
// - An item of another type is refused: the data root stays as it was, `error` holds
//   "Incorrect type passed into template. Based on the x:DataType global::<dataType> was
//   expected." and the refusal is reported as a QML warning of the template and as
//   `itemRejected(message)`. C++ callers that want an exception use Receive().
//
// A row of a list whose markup gives it no accessible role is a list item to assistive technology,
// named by what it shows (Controls::RowAccessibleName); a template that says more sets its own
// `Accessible.role` and `Accessible.name`.
//
// A row with a `containerStyleSelector` asks it for its container's style (`containerStyle`, an
// ItemContainerStyle) each time it takes an item; a change of the item's properties does not ask again.
class DataTemplate : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* item READ Item WRITE SetItem NOTIFY itemChanged)
    Q_PROPERTY(QObject* dataRoot READ DataRoot NOTIFY dataRootChanged)
    Q_PROPERTY(QString itemType READ ItemType WRITE SetItemType NOTIFY itemTypeChanged)
    Q_PROPERTY(QString dataType READ DataType WRITE SetDataType NOTIFY dataTypeChanged)
    Q_PROPERTY(QString error READ Error NOTIFY errorChanged)
    Q_PROPERTY(Qorvalynx::Controls::TypeMapStyleSelector* containerStyleSelector READ ContainerStyleSelector
                   WRITE SetContainerStyleSelector NOTIFY containerStyleSelectorChanged)
    Q_PROPERTY(QObject* containerStyle READ ContainerStyle NOTIFY containerStyleChanged)
public:
    explicit DataTemplate(QQuickItem* parent = nullptr);

    static QString IncorrectTypeMessage(const QString& dataType);

    QObject* Item() const { return _item; }
    void SetItem(QObject* item);
    QObject* DataRoot() const { return _dataRoot; }
    QString ItemType() const { return _itemType; }
    void SetItemType(const QString& itemType);
    QString DataType() const { return _dataType; }
    void SetDataType(const QString& dataType);
    QString Error() const { return _error; }
    Controls::TypeMapStyleSelector* ContainerStyleSelector() const { return _containerStyleSelector; }
    void SetContainerStyleSelector(Controls::TypeMapStyleSelector* selector);
    QObject* ContainerStyle() const { return _containerStyle; }

    // Whether the template takes this item: null, or of its item type (or derived from it).
    bool Accepts(const QObject* item) const;
    // As setting `item`, but an item of another type fails with ArgumentException naming the
    // expected type (and leaves the row as it was).
    void Receive(QObject* item);

signals:
    void itemChanged();
    void dataRootChanged();
    void itemTypeChanged();
    void dataTypeChanged();
    void errorChanged();
    void itemRejected(const QString& message);
    void containerStyleSelectorChanged();
    void containerStyleChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    // Checks and takes the item (once the template's own item type is known).
    void ApplyItem(QObject* item);
    void SelectContainerStyle();
    // Names the row for assistive technology once it is a row of a list (see above).
    void NameAsListRow();

    QPointer<QObject> _item;
    QPointer<QObject> _dataRoot;
    QString _itemType;
    QString _dataType;
    QString _error;
    QPointer<Controls::TypeMapStyleSelector> _containerStyleSelector;
    QPointer<QObject> _containerStyle;
    QPointer<Controls::RowAccessibleName> _accessibleName;
};

} // namespace Qorvalynx::Resources
