#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>

namespace Qorvalynx::ViewModels {

// A solid brush as view models hand it to views: the palette key it came from (empty for a colour
// made at run time, such as a team colour) and its colour.
struct Brush
{
    Q_GADGET
    Q_PROPERTY(QString Key MEMBER Key)
    Q_PROPERTY(QColor Color MEMBER Color)

public:
    QString Key;
    QColor Color;

    friend bool operator==(const Brush& left, const Brush& right)
    {
        return left.Key == right.Key && left.Color.rgba() == right.Color.rgba();
    }
};

} // namespace Qorvalynx::ViewModels

Q_DECLARE_METATYPE(Qorvalynx::ViewModels::Brush)
