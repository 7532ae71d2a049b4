#pragma once

#include "foundation/mvvm/ViewModel.h"
#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/common/EventViewModel.h"

namespace Qorvalynx::ViewModels::Items::Matches {

// The summary of two sides' earlier meetings: wins of each side and draws, as counts and as
// shares of a bar (a zero share is shown with a small minimum so that its segment stays visible).
class Head2HeadInfoViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Items::EventViewModel, Event)
    QORV_PROPERTY(bool, HasInfo)
    QORV_PROPERTY(QString, HomeWins)
    QORV_PROPERTY(QString, AwayWins)
    QORV_PROPERTY(QString, Draws)
    QORV_PROPERTY(double, HomeWinsPercentage)
    QORV_PROPERTY(double, AwayWinsPercentage)
    QORV_PROPERTY(double, DrawsPercentage)

public:
    static constexpr double MinimumPercentage = 0.03;

    using ViewModel::ViewModel;

    // A list merge leaves an existing summary as it is.
    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    void UpdateCore(ViewModel*) override {}

    // Counts the finished meetings among the match rows of the list.
    void Initialize(const std::shared_ptr<Items::EventViewModel>& event,
                    const std::optional<std::vector<std::shared_ptr<ViewModel>>>& matches);
};

} // namespace Qorvalynx::ViewModels::Items::Matches
