#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Views {

// The layout rule of a statistic row: the name between the two value boxes keeps clear of them.
// Its side margins grow with the wider box (box width + 32 on both sides) and never shrink while
// the row lives.
class StatisticsRowRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static constexpr double DescriptionGap = 32;
    static constexpr double DescriptionVerticalMargin = 8;

    // The new side margin of the name for a value box of this width, or the current margin when
    // the box is not wider than it.
    Q_INVOKABLE static double descriptionMargin(double boxWidth, double currentMargin) noexcept
    {
        return boxWidth > currentMargin ? boxWidth + DescriptionGap : currentMargin;
    }
};

} // namespace Qorvalynx::Views
