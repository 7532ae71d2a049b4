/*
 * Describes a goal as texts, a picture address and flags for the side and for an assist, so that a
 * view can bind to it without reading the incident. Initialize takes the incident from a context,
 * while UpdateCore takes another incident item. IncidentPlayer hands the scorer to code that knows
 * only the base class.
 */
#pragma once

#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/items/incidents/IncidentViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// A goal: the scorer (or the generic goal text), the assists, the score after it and the picture of its kind.
class GoalIncidentViewModel : public IncidentViewModel
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::PlayerViewModel, Player)
    QORV_PROPERTY(QString, MainText)
    QORV_PROPERTY(QString, SubText)
    QORV_PROPERTY(QString, SubText2)
    QORV_PROPERTY(QString, Score)
    QORV_PROPERTY(QString, ImageUri)
    QORV_PROPERTY(bool, IsHomeIncident)
    QORV_PROPERTY(bool, IsAwayIncident)
    QORV_PROPERTY(bool, IsAssistedGoal)

public:
    using IncidentViewModel::Initialize;
    using IncidentViewModel::UpdateCore;

    // The names carry the sport because kinds recur: a penalty has separate pictures for football,
    // ice hockey and handball.
    static const QString RegularGoalFootballIncidentImageUri;
    static const QString PenaltyGoalFootballIncidentImageUri;
    static const QString OwnGoalFootballIncidentImageUri;
    static const QString HeadedGoalFootballIncidentImageUri;
    static const QString RegularGoalIceHockeyIncidentImageUri;
    static const QString PenaltyGoalIceHockeyIncidentImageUri;
    static const QString TouchdownGoalIncidentImageUri;
    static const QString TwoPointConversionGoalIncidentImageUri;
    static const QString SafetyGoalIncidentImageUri;
    static const QString RougeGoalIncidentImageUri;
    static const QString FieldGoalIncidentImageUri;
    static const QString ExtraPointGoalIncidentImageUri;
    static const QString BasketballRegularGoalIncidentImageUri;
    static const QString BasketballFreeThrowIncidentImageUri;
    static const QString BasketballTwoPointerIncidentImageUri;
    static const QString BasketballThreePointerIncidentImageUri;
    // Rugby goals are told apart by their points, one to three, while a try has a picture of its
    // own.
    static const QString RugbyOnePointGoalIncidentImageUri;
    static const QString RugbyTwoPointGoalIncidentImageUri;
    static const QString RugbyThreePointGoalIncidentImageUri;
    static const QString RugbyTryIncidentImageUri;
    static const QString HandballGoalIncidentImageUri;
    static const QString HandballPenaltyIncidentImageUri;
    static const QString WaterpoloGoalIncidentImageUri;

    explicit GoalIncidentViewModel(QObject* parent = nullptr) : IncidentViewModel(parent) {}

    void Initialize(const ContextPtr& context) override;
    // The argument may wrap any incident, so the goal's own values can be read only after a cast
    // to this class.
    void UpdateCore(ModelWrapper<API::Model::Incident>* other) override;

    std::shared_ptr<PlayerViewModel> IncidentPlayer() const override { return Player(); }
};

} // namespace Qorvalynx::ViewModels::Items
