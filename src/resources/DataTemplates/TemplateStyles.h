#pragma once

#include <QFont>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Resources {

// The application styles the templates and the flyouts of code name:
//   font: Styles.RegularTextBlockStyle            (a text block's font)
//   padding: Styles.NoPaddingFlyoutPresenterStyle.padding
// The two text styles are fonts; the two presenter and button styles are maps of the values they
// set (padding, background, border).
class TemplateStyles : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Styles)
    QML_SINGLETON
    Q_PROPERTY(QFont MediumTextBlockStyle READ MediumTextBlockStyle CONSTANT)
    Q_PROPERTY(QFont RegularTextBlockStyle READ RegularTextBlockStyle CONSTANT)
    Q_PROPERTY(QVariantMap NoPaddingFlyoutPresenterStyle READ NoPaddingFlyoutPresenterStyle CONSTANT)
    Q_PROPERTY(QVariantMap NoPaddingCustomButtonStyle READ NoPaddingCustomButtonStyle CONSTANT)
public:
    using QObject::QObject;

    static QFont MediumTextBlockStyle();
    static QFont RegularTextBlockStyle();
    static QVariantMap NoPaddingFlyoutPresenterStyle();
    static QVariantMap NoPaddingCustomButtonStyle();
};

} // namespace Qorvalynx::Resources
