/*
 * Lets layout code be written once for both orientations by mapping width and height to an along
 * and an across extent and back.
 */
#pragma once

#include <Qt>

namespace Qorvalynx::Controls {

// A size seen along an orientation: Direct is the extent along it, Indirect the extent across it.
class OrientedSize
{
public:
    explicit OrientedSize(Qt::Orientation orientation) : _orientation(orientation) {}
    // A vertical 30 by 50 size gets Direct 50 and Indirect 30.
    OrientedSize(Qt::Orientation orientation, double width, double height)
        : _orientation(orientation),
          _direct(orientation == Qt::Horizontal ? width : height),
          _indirect(orientation == Qt::Horizontal ? height : width)
    {
    }

    Qt::Orientation Orientation() const { return _orientation; }
    double Direct() const { return _direct; }
    void SetDirect(double value) { _direct = value; }
    double Indirect() const { return _indirect; }
    void SetIndirect(double value) { _indirect = value; }
    // Reverses the constructor's mapping, so changing Direct on a vertical size changes Height and
    // leaves Width alone.
    double Width() const { return _orientation == Qt::Horizontal ? _direct : _indirect; }
    double Height() const { return _orientation == Qt::Horizontal ? _indirect : _direct; }

private:
    Qt::Orientation _orientation;
    double _direct = 0.0;
    double _indirect = 0.0;
};

} // namespace Qorvalynx::Controls
