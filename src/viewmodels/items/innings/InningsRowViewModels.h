/*
 * Declares the rows of a cricket scorecard: header rows without data, and data rows that each wrap
 * one model object and offer its values as text. A data row is filled by Initialize from a
 * context, which for some rows also carries a value found by its type, and is refreshed by
 * UpdateCore from another row. Two different rows wrap the same batsman model, so the model type
 * alone does not tell which row is meant.
 */
#pragma once

#include "api/model/CricketBatsman.h"
#include "api/model/CricketBowler.h"
#include "api/model/CricketInning.h"
#include "api/model/CricketPartnership.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::ViewModels::Items {

// Rows of a cricket scorecard. Numbers are written as plain decimals; rates with two decimals.

class BattingLineHeaderViewModel : public ViewModel
{
    Q_OBJECT
public:
    using ViewModel::ViewModel;
    // The empty bodies suffice because the row has no values of its own to fill or copy.
    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    void UpdateCore(ViewModel*) override {}
};

// Differs from the batting header by its class alone, so whatever draws the rows has to choose the
// columns by type.
class BowlingLineHeaderViewModel : public ViewModel
{
    Q_OBJECT
public:
    using ViewModel::ViewModel;
    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    void UpdateCore(ViewModel*) override {}
};

// Heads the fall-of-wicket rows; like the other headers it holds no data and is recognised by its
// class.
class FallOfWicketHeaderViewModel : public ViewModel
{
    Q_OBJECT
public:
    using ViewModel::ViewModel;
    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    void UpdateCore(ViewModel*) override {}
};

// Heads the partnership rows and is likewise told apart only by its class.
class PartnershipHeaderViewModel : public ViewModel
{
    Q_OBJECT
public:
    using ViewModel::ViewModel;
    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    void UpdateCore(ViewModel*) override {}
};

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
    // These numbers are matched against the service's data, so they must not be renumbered or put
    // in a new sequence.
    static constexpr int LBW = 2;
    static constexpr int CatchOut = 3;
    static constexpr int OutStumped = 4;
    static constexpr int RanOut = 5;
    // The two Sub codes do not follow on from 5: 14 goes with CatchOut (3) and 15 with RanOut (5),
    // so a range test from 1 to 5 misses them.
    static constexpr int CatchOutSub = 14;
    static constexpr int RanOutSub = 15;

    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    // This override would hide the inherited overloads of the same name; the using lines above
    // keep them callable.
    void Initialize(const ContextPtr& context) override;
    // A FallOfWicketRowViewModel also fits this parameter type, so the batting values can be read
    // only after a cast to this class.
    void UpdateCore(ModelWrapper<API::Model::CricketBatsman>* other) override;
};

// Extras and the total line of an innings.
class BattingLineExtraInfoViewModel : public ModelWrapper<API::Model::CricketInning>
{
    Q_OBJECT
    QORV_PROPERTY(QString, Extras)
    QORV_PROPERTY(QString, Wides)
    QORV_PROPERTY(QString, Noball)
    QORV_PROPERTY(QString, Bye)
    QORV_PROPERTY(QString, LegBye)
    QORV_PROPERTY(QString, Penalty)
    QORV_PROPERTY(QString, Total)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    // Takes the whole innings as its model, not a single batsman as the batting rows do.
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::CricketInning>* other) override;
};

// One bowler. The context holds a bool by type: whether he is bowling now.
class BowlingLineRowViewModel : public ModelWrapper<API::Model::CricketBowler>
{
    Q_OBJECT
    QORV_PROPERTY(QString, BowlerName)
    QORV_PROPERTY(QString, Overs)
    QORV_PROPERTY(QString, Mdns)
    QORV_PROPERTY(QString, Runs)
    QORV_PROPERTY(QString, Wickets)
    QORV_PROPERTY(QString, Noballs)
    QORV_PROPERTY(QString, Wides)
    QORV_PROPERTY(QString, EconomyRate)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, CurrentBowlerMarkerVisibility)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::CricketBowler>* other) override;
};

// The fall of one wicket. The context holds the wicket number (int) by type.
class FallOfWicketRowViewModel : public ModelWrapper<API::Model::CricketBatsman>
{
    Q_OBJECT
    QORV_PROPERTY(QString, WicketNumber)
    QORV_PROPERTY(QString, BatsmanName)
    QORV_PROPERTY(QString, Score)
    QORV_PROPERTY(QString, Over)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    // The context type is the same as for a batting row, so the compiler does not notice a context
    // that carries that row's bool instead of the wicket number.
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::CricketBatsman>* other) override;
};

// One partnership of an innings. All four values are text, the Id included, so sorting or adding
// up must use the model's numbers: as text, "100" comes before "99".
class PartnershipRowViewModel : public ModelWrapper<API::Model::CricketPartnership>
{
    Q_OBJECT
    QORV_PROPERTY(QString, Id)
    QORV_PROPERTY(QString, Name)
    QORV_PROPERTY(QString, Score)
    QORV_PROPERTY(QString, Balls)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::CricketPartnership>* other) override;
};

} // namespace Qorvalynx::ViewModels::Items
