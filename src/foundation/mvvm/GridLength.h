#pragma once

#include "foundation/infrastructure/Exceptions.h"

#include <QMetaType>
#include <QObject>

#include <cmath>

namespace Qorvalynx::ViewModels {

// The size of a row or column of a grid: automatic, a number of pixels, or a share of the space
// left ("star"). Views turn star lengths into proportional sizes.
class GridLength
{
    Q_GADGET
    Q_PROPERTY(double Value READ Value CONSTANT)
    Q_PROPERTY(GridUnitType UnitType READ UnitType CONSTANT)
    Q_PROPERTY(bool IsAuto READ IsAuto CONSTANT)
    Q_PROPERTY(bool IsStar READ IsStar CONSTANT)
    Q_PROPERTY(bool IsAbsolute READ IsAbsolute CONSTANT)

public:
    enum class GridUnitType
    {
        Auto,
        Pixel,
        Star,
    };
    Q_ENUM(GridUnitType)

    GridLength() = default;
    // A negative, infinite or not-a-number value fails with an argument error.
    explicit GridLength(double value, GridUnitType type = GridUnitType::Pixel) : _value(value), _type(type)
    {
        if (!std::isfinite(value) || value < 0.0)
            throw Infrastructure::ArgumentException(QStringLiteral("The grid length is invalid."), QStringLiteral("value"));
    }

    // The automatic length: number 1, unit Auto.
    static GridLength Auto() { return GridLength(1.0, GridUnitType::Auto); }

    double Value() const { return _value; }
    GridUnitType UnitType() const { return _type; }
    bool IsAuto() const { return _type == GridUnitType::Auto; }
    bool IsStar() const { return _type == GridUnitType::Star; }
    bool IsAbsolute() const { return _type == GridUnitType::Pixel; }

    friend bool operator==(const GridLength& left, const GridLength& right)
    {
        return left._type == right._type && left._value == right._value;
    }

private:
    double _value = 0.0;
    GridUnitType _type = GridUnitType::Pixel;
};

} // namespace Qorvalynx::ViewModels

Q_DECLARE_METATYPE(Qorvalynx::ViewModels::GridLength)
