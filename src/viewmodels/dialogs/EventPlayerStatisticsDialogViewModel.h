#pragma once

#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/PropertyChangedBase.h"

#include <QString>

namespace Qorvalynx::ViewModels::Dialogs {

// One player's performance in one match: name, picture, rating badge, heat map and the match
// statistics grouped as delivered, or an empty state that depends on the match status.
class EventPlayerStatisticsDialogViewModel : public Infrastructure::PropertyChangedBase
{
    Q_OBJECT

public:
    // A heat map is shown only with more locations than this.
    static constexpr int MinHeatmapLocationCount = 5;

    explicit EventPlayerStatisticsDialogViewModel(QObject* parent = nullptr);

    // The colour band of a match rating: 9.0, 8.0, 7.0, 6.5 and 6.0 and above, above 0, else not
    // available (0, negative, not a number). Shared by every list that shows a player's rating.
    static ViewModels::Brush DetermineRatingBackground(double rating);

    // A rating as the service writes it, read with the invariant culture (surrounding white space,
    // a sign, a decimal point and an exponent allowed); 0 when it does not read.
    static double ParseRating(const QString& rating);
};

} // namespace Qorvalynx::ViewModels::Dialogs
