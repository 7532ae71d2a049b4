/*
 * Holds the different kinds of match incident in one flat record, with IncidentClass telling which
 * kind it is. The type text is private and is written through SetIncidentType, which keeps the
 * class in step with it. Callers can then switch on the class instead of comparing strings.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>

namespace Qorvalynx::API::Model {

// One incident of a match (goal, card, substitution, added time, period, penalty, penalty taker).
struct Incident : IQorvalynxModel
{
    // The table in SetIncidentType maps names to these values; a new kind needs an enumerator, a
    // name constant and a table row.
    enum class Class : int { Unknown = 0, Goal = 1, Card = 2, Substitution = 3, InjuryTime = 4, Period = 5, Penalty = 6, PenaltyTaker = 7 };

    static constexpr auto IncidentTypeGoal = "goal";
    static constexpr auto IncidentTypeCard = "card";
    static constexpr auto IncidentTypeSubstitution = "substitution";
    static constexpr auto IncidentTypeInjuryTime = "injuryTime";
    static constexpr auto IncidentTypePeriod = "period";
    static constexpr auto IncidentTypePenalty = "penalty";
    static constexpr auto IncidentTypePenaltyTaker = "penaltyTaker";
    static constexpr auto YellowCardType = "Yellow";
    static constexpr auto RedCardType = "Red";
    static constexpr auto YellowRedCardType = "YellowRed";
    static constexpr auto GoalType = "goal";
    // Same text as IncidentTypePenalty, so the string alone does not tell a penalty goal from a
    // penalty incident.
    static constexpr auto PenaltyGoalType = "penalty";
    static constexpr auto OwnGoalType = "owngoal";
    static constexpr auto HeadedGoalType = "heading";
    static constexpr auto OnePointerType = "onepoint";
    static constexpr auto TwoPointerType = "twopoints";
    static constexpr auto ThreePointerType = "threepoints";
    static constexpr auto OnePointGoalType = "onepointgoal";
    static constexpr auto TwoPointGoalType = "twopointgoal";
    static constexpr auto ThreePointGoalType = "threepointgoal";
    static constexpr auto TryType = "try";

    std::shared_ptr<Model::Sport> Sport; // set by the match page, not by the readers
    // Assigning this directly leaves the type text unchanged; go through SetIncidentType to keep
    // the two in step.
    Class IncidentClass = Class::Unknown;
    // An absent time stays distinct from 0, a difference the plain int fields below cannot
    // express.
    std::optional<int> Time;
    std::optional<int> AddedTime;
    QString Type;
    std::shared_ptr<Model::Player> Player;
    int PlayerTeam = 0;
    QString Reason;
    QString From;
    int HomeScore = 0;
    int AwayScore = 0;
    std::shared_ptr<Model::Player> Assist1;
    std::shared_ptr<Model::Player> Assist2;
    int ScoringTeam = 0;
    std::shared_ptr<Model::Player> PlayerIn;
    std::shared_ptr<Model::Player> PlayerOut;
    bool Injury = false;
    int Missed = 0;
    QString Description;
    int Length = 0;
    QString Text;

    QString IncidentType() const { return _incidentType; }
    // Sets the type and, from it, IncidentClass (case-sensitive; anything else is Unknown).
    void SetIncidentType(QString incidentType);

    QORV_JSON_RECORD(Incident);

private:
    // Null until SetIncidentType runs, which goes with the initial class Unknown.
    QString _incidentType;
};

} // namespace Qorvalynx::API::Model
