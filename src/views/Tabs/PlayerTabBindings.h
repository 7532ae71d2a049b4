#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Views {

// What the player, rankings and motor-racing views read of their item view models that markup cannot
// tell by itself: a null text (absent) from an empty one, and a visibility value as shown or not.
class PlayerTabBindings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // True when the item has the text property and its value is null (an empty text is not null).
    Q_INVOKABLE static bool IsNullText(const QObject* item, const QString& propertyName);
    // Visible for a visibility of Visible, for true, and for no value at all (the default of a
    // visibility the view model has not set); collapsed for anything else.
    Q_INVOKABLE static bool IsVisible(const QVariant& visibility);
};

} // namespace Qorvalynx::Views
