/*
 * Declares the goal row, which extends the side row with a player, a second assist line, the score
 * and a flag for assisted goals. The picture constants are grouped by sport, and Initialize picks
 * among them through helpers in the source file, falling back to the base's DefaultImageUri.
 */
#pragma once

#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/match/incidents/SideIncidentViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// A goal: the scorer (or the generic goal text), the assists, the score after it and the picture of its kind.
class GoalIncidentViewModel : public Qorvalynx::ViewModels::Items::SideIncidentViewModel
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::PlayerViewModel, Player)
    QORV_PROPERTY(QString, SubText2)
    QORV_PROPERTY(QString, Score)
    QORV_PROPERTY(bool, IsAssistedGoal)

public:
    using SideIncidentViewModel::Initialize;
    using SideIncidentViewModel::UpdateCore;

    // Football pictures follow the From value; an empty one counts as a regular goal.
    static const QString RegularGoalFootballIncidentImageUri;
    static const QString PenaltyGoalFootballIncidentImageUri;
    static const QString OwnGoalFootballIncidentImageUri;
    static const QString HeadedGoalFootballIncidentImageUri;
    // Ice hockey uses the regular picture for an empty From and the other for "penalty"; further
    // values get the default.
    static const QString RegularGoalIceHockeyIncidentImageUri;
    static const QString PenaltyGoalIceHockeyIncidentImageUri;
    // The American-football pictures are chosen by the code in Type, and only while From is empty.
    static const QString TouchdownGoalIncidentImageUri;
    static const QString TwoPointConversionGoalIncidentImageUri;
    static const QString SafetyGoalIncidentImageUri;
    static const QString RougeGoalIncidentImageUri;
    static const QString FieldGoalIncidentImageUri;
    static const QString ExtraPointGoalIncidentImageUri;
    // The regular picture serves an empty From; the next three go by the points the shot was
    // worth.
    static const QString BasketballRegularGoalIncidentImageUri;
    static const QString BasketballFreeThrowIncidentImageUri;
    static const QString BasketballTwoPointerIncidentImageUri;
    static const QString BasketballThreePointerIncidentImageUri;
    // Rugby has no picture for an empty From, so such a goal shows the default.
    static const QString RugbyOnePointGoalIncidentImageUri;
    static const QString RugbyTwoPointGoalIncidentImageUri;
    static const QString RugbyThreePointGoalIncidentImageUri;
    static const QString RugbyTryIncidentImageUri;
    static const QString HandballGoalIncidentImageUri;
    static const QString HandballPenaltyIncidentImageUri;
    static const QString WaterpoloGoalIncidentImageUri;

    explicit GoalIncidentViewModel(QObject* parent = nullptr) : SideIncidentViewModel(parent) {}

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Incident>* other) override;

    // Gives the base the scorer, on whom the row's name and its selection depend.
    std::shared_ptr<PlayerViewModel> IncidentPlayer() const override { return Player(); }
};

} // namespace Qorvalynx::ViewModels::Items
