#pragma once

#include <QObject>
#include <QQmlComponent>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Controls {

// Picks a row's template by the item's type: the template itself and its name, which keys the
// list's delegate choice (rows are reused only among rows of the same template name). Each list
// that needs one derives its own mapper.
class CustomTemplateMapper : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QObject::QObject;

    QQmlComponent* GetTemplateCore(const QString& typeName) const { return GetTemplate(typeName); }
    QString GetTemplateNameCore(const QString& typeName) const { return GetTemplateName(typeName); }

protected:
    virtual QQmlComponent* GetTemplate(const QString& typeName) const = 0;
    virtual QString GetTemplateName(const QString& typeName) const = 0;
};

} // namespace Qorvalynx::Controls
