#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Resources {

// Reads the view models' own value types in markup: a visibility as a bool and a brush as its
// colour, so that templates bind `visible: ViewModelValues.isVisible(item.HomeTeamMarkerVisibility)`.
class ViewModelValues : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Visible for the Visible value (and for true); anything else, an unset value included, is not.
    Q_INVOKABLE static bool isVisible(const QVariant& visibility);
    // The brush's colour; transparent for no brush (an unset value or a brush without a colour).
    Q_INVOKABLE static QColor color(const QVariant& brush);
    // The brush's palette key ("" for none): what tests and styles compare.
    Q_INVOKABLE static QString brushKey(const QVariant& brush);
};

} // namespace Qorvalynx::Resources
