#pragma once

#include "api/model/CricketBatsman.h"
#include "api/model/CricketBowler.h"
#include "api/model/CricketInning.h"
#include "api/model/CricketPartnership.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::ViewModels::Items {

// Rows of a cricket scorecard. Numbers are written as plain decimals; rates with two decimals.

// One batsman: runs, balls, fours, sixes, strike rate and how he was dismissed. The context holds
// a bool by type: whether he is the batsman on strike.
class BattingLineRowViewModel : public ModelWrapper<API::Model::CricketBatsman>
{
    Q_OBJECT
    QORV_PROPERTY(QString, BatsmanName)
    QORV_PROPERTY(QString, Runs)
    QORV_PROPERTY(QString, Balls)
    QORV_PROPERTY(QString, Boundries)
    QORV_PROPERTY(QString, Sixers)
    QORV_PROPERTY(QString, StrikeRate)
    QORV_PROPERTY(QString, Catcher)
    QORV_PROPERTY(QString, Bowler)
    QORV_PROPERTY(QString, WicketType)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, CatcherVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, BowlerVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, WicketTypeVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, CurrentBatsmanMarkerVisibility)

public:
    // Dismissal codes of the service.
    static constexpr int CleanBowled = 1;
    static constexpr int LBW = 2;
    static constexpr int CatchOut = 3;
    static constexpr int OutStumped = 4;
    static constexpr int RanOut = 5;
    static constexpr int CatchOutSub = 14;
    static constexpr int RanOutSub = 15;

    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::CricketBatsman>* other) override;
};

} // namespace Qorvalynx::ViewModels::Items
