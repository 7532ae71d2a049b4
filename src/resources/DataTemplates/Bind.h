#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Resources {

// How the row templates turn view-model values into what QML elements take:
//   visible: Bind.visible(vm.HomeTeamRedCardVisibility)
//   color:   Bind.color(vm.HomeScoreForeground, "black")
//   text:    Bind.text(vm.HomeScore)
//   source:  Bind.url(vm.ImageUri)
// A null text shows as empty; a null brush gives the fallback colour (transparent unless given);
// a null address gives an empty address (no picture).
class Bind : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Visibility (Visible, Collapsed), a bool, or the number of a visibility (0 Visible). Anything
    // else (null included) is collapsed.
    Q_INVOKABLE static bool visible(const QVariant& visibility);
    // A view-model brush, a colour or a colour text; `fallback` for null or anything else.
    Q_INVOKABLE static QColor color(const QVariant& brush, const QVariant& fallback = QVariant());
    Q_INVOKABLE static QString text(const QVariant& value);
    // An address or the text of one ("ms-appx:///..." package addresses included).
    Q_INVOKABLE static QUrl url(const QVariant& address);
    // The number of an enumeration value (the three-state button's state), -1 for none.
    Q_INVOKABLE static int number(const QVariant& value);
    // A text colour that can be read on the background: the foreground itself when it stands out
    // enough (a contrast ratio of 4.5:1), else white or near-black, whichever stands out more (black
    // on the middle tones where neither reaches 4.5:1). For
    // texts on colours that come from the service (team colours, ratings, promotion marks).
    // The background of a row's container (a DataTemplate's `containerStyle`) for the pointer state:
    // hover and press show only on a container whose style is interactive; `rest` without a style.
    Q_INVOKABLE static QColor background(QObject* containerStyle, bool hovered, bool pressed, const QColor& rest);
    Q_INVOKABLE static QColor readable(const QColor& foreground, const QColor& background);
};

} // namespace Qorvalynx::Resources
