/*
 * Maps a numeric match rating to a badge brush and turns rating text into a number; neither step
 * keeps state, so text that fails to parse and is passed on ends at the not-available brush.
 */
#include "viewmodels/dialogs/EventPlayerStatisticsDialogViewModel.h"

#include "foundation/resources/Constants.h"

namespace Qorvalynx::ViewModels::Dialogs {

using Resources::Constants;

EventPlayerStatisticsDialogViewModel::EventPlayerStatisticsDialogViewModel(QObject* parent)
    : PropertyChangedBase(parent)
{
}

ViewModels::Brush EventPlayerStatisticsDialogViewModel::DetermineRatingBackground(double rating)
{
    // Thresholds run from high to low and the first match wins, so their order matters: 6.7 fails
    // 7.0 and takes the 6.5 brush.
    if (rating >= 9.0)
        return Constants::PlayerRating190Brush();
    if (rating >= 8.0)
        return Constants::PlayerRating180Brush();
    if (rating >= 7.0)
        return Constants::PlayerRating170Brush();
    if (rating >= 6.5)
        return Constants::PlayerRating165Brush();
    if (rating >= 6.0)
        return Constants::PlayerRating160Brush();
    if (rating > 0)
        return Constants::PlayerRating110Brush();
    return Constants::PlayerRatingNotAvailableBrush();
}

double EventPlayerStatisticsDialogViewModel::ParseRating(const QString& rating)
{
    bool ok = false;
    const double value = rating.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace Qorvalynx::ViewModels::Dialogs
