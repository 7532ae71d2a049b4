#pragma once

#include "foundation/infrastructure/QmlCallGuard.h"

#include <QObject>
#include <QQmlListProperty>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Controls {

// One mapping of a style selector: items whose class is exactly `type` (its class name, as
// QObject::metaObject()->className() or the value's type name gives it) get `style`.
class TypeStyleMapItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString type MEMBER _type NOTIFY typeChanged)
    Q_PROPERTY(QVariant style MEMBER _style NOTIFY styleChanged)

public:
    using QObject::QObject;

    QString Type() const { return _type; }
    QVariant Style() const { return _style; }
    void SetType(const QString& type) { _type = type; emit typeChanged(); }
    void SetStyle(const QVariant& style) { _style = style; emit styleChanged(); }

signals:
    void typeChanged();
    void styleChanged();

private:
    QString _type;
    QVariant _style;
};

// The base of the style selectors: picks a style for an item by the item's exact class. Derived
// selectors override SelectStyleCore with their own rules.
class TypeMapStyleSelector : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Qorvalynx::Controls::TypeStyleMapItem> mappings READ MappingsProperty)
    Q_CLASSINFO("DefaultProperty", "mappings")

public:
    using QObject::QObject;

    QList<TypeStyleMapItem*>& Mappings() { return _mappings; }
    QQmlListProperty<TypeStyleMapItem> MappingsProperty();

    Q_INVOKABLE QVariant selectStyle(const QVariant& item, QObject* container = nullptr) { try { return SelectStyleCore(item, container); } QORV_QML_CATCH({}) }

    // The style of the first mapping whose type is the item's own class (derived classes do not
    // match); none when no mapping matches.
    virtual QVariant SelectStyleCore(const QVariant& item, QObject* container);

    // The class name of a value: the class of a QObject, otherwise the value's type name.
    static QString TypeNameOf(const QVariant& item);

private:
    QList<TypeStyleMapItem*> _mappings;
};

} // namespace Qorvalynx::Controls
