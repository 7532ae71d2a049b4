#pragma once

#include "foundation/infrastructure/QmlCallGuard.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <string_view>

// A template name property of a selector: `name` for QML (lower case first letter), `Name()` and
// `SetName()` for C++, holding the name of the template the list shows for that kind of item. It
// starts as the property's own name (`TournamentTemplate`); the list's DelegateChooser maps the
// name onto the template file it picked for that role. An empty name means "not set": the items of
// that kind get no template.
#define QORV_TEMPLATE_NAME(Name, name)                                                              \
    Q_PROPERTY(QString name READ Name WRITE Set##Name NOTIFY name##Changed)                         \
public:                                                                                             \
    Q_SIGNAL void name##Changed();                                                                  \
    QString Name() const { return _##name; }                                                        \
    void Set##Name(const QString& value)                                                            \
    {                                                                                               \
        if (_##name == value)                                                                       \
            return;                                                                                 \
        _##name = value;                                                                            \
        emit name##Changed();                                                                       \
    }                                                                                               \
                                                                                                    \
private:                                                                                            \
    QString _##name = QStringLiteral(#Name);

namespace Qorvalynx::Views::Selectors {

// Type tests of the selectors, by the item's class name without its namespace, so that a test
// never allocates. IsOfType also matches a base class (an "is" test); IsExactly only the item's
// own class.
bool IsOfType(const QObject* item, std::string_view simpleName);
bool IsExactly(const QObject* item, std::string_view simpleName);
// The class name without its namespace ("TeamViewModel").
std::string_view SimpleClassName(const char* qualifiedName);
// The object a list hands over (a QObject*, a shared pointer already unwrapped by the model), or
// null for anything else.
QObject* ItemObject(const QVariant& item);
// A bool or enum property read by name; false / -1 when the item has no such property.
bool BoolProperty(const QObject* item, const char* name);
int IntProperty(const QObject* item, const char* name);

// Base of the template selectors: a list asks SelectTemplate (or SelectTemplateKey, the form the
// grouped list calls) for each item and gets the name of its template, or an empty name for "no
// template" (the list then shows nothing for the row).
class DataTemplateSelector : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QObject::QObject;

    Q_INVOKABLE QString SelectTemplate(const QVariant& item) const { try { return SelectTemplateCore(ItemObject(item)); } QORV_QML_CATCH({}) }
    Q_INVOKABLE QString SelectTemplateKey(const QVariant& item) const { try { return SelectTemplateCore(ItemObject(item)); } QORV_QML_CATCH({}) }
    QString SelectTemplateFor(const QObject* item) const { return SelectTemplateCore(item); }

protected:
    virtual QString SelectTemplateCore(const QObject* item) const = 0;
};

// Base of the style selectors: the name of the row container's style, or empty for none.
class StyleSelector : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QObject::QObject;

    Q_INVOKABLE QString SelectStyle(const QVariant& item) const { try { return SelectStyleCore(ItemObject(item)); } QORV_QML_CATCH({}) }
    QString SelectStyleFor(const QObject* item) const { return SelectStyleCore(item); }

protected:
    virtual QString SelectStyleCore(const QObject* item) const = 0;
};

} // namespace Qorvalynx::Views::Selectors
