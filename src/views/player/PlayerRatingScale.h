#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

namespace Qorvalynx::Views {

// The vertical rating scale of a player's match ratings: six bands stacked from the bottom
// (above 0 to 6, 6 to 6.5, 6.5 to 7, 7 to 8, 8 to 9, 9 to 10); the bands below 7 are stretched so
// that half a point fills a band. Elements are centred on their rating; the functions give their
// bottom margins.
class PlayerRatingScale : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // Heights of the bands from the bottom: scope 1, 6, 6.5, 7, 8, 9.
    using BandHeights = std::array<double, 6>;

    using QObject::QObject;

    // The height of the rating on the legend; none for a rating of 0 or less, above 10, or not a
    // number.
    static std::optional<double> LegendPosition(double rating, const BandHeights& bands);

    struct LineMargin
    {
        double Bottom = 0;
        bool Visible = true;
    };
    // The average line: centred on the average and kept inside the legend; hidden (at 0) for an
    // average outside the scale.
    static LineMargin AverageLineMargin(double average, double lineHeight, double legendHeight, const BandHeights& bands);
    // A match's button: centred on its rating, or on the average line for a rating outside the
    // scale; never below the legend's bottom.
    static double RatingButtonMargin(double rating, double buttonHeight, double lineBottomMargin, const BandHeights& bands);

    // The same for markup; the band heights as a list of six numbers.
    Q_INVOKABLE static double averageLineMargin(double average, double lineHeight, double legendHeight, const QVariantList& bands);
    Q_INVOKABLE static bool averageLineVisible(double average);
    Q_INVOKABLE static double ratingButtonMargin(double rating, double buttonHeight, double lineBottomMargin, const QVariantList& bands);

private:
    static BandHeights ToBands(const QVariantList& bands);
};

} // namespace Qorvalynx::Views
