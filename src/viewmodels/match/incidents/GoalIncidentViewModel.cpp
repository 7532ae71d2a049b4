/*
 * Turns a goal incident into the row's texts, score and picture. Initialize sets time, side,
 * player and assists, then asks GoalImageUri, which decides by the From value and the sport and
 * leaves American-football scores without a From value to a check of their Type code. The answer
 * has three outcomes: a picture, no value, which keeps the default, or a null string, which leaves
 * the row without a picture. UpdateCore copies the finished values of another row, so none of this
 * is decided again.
 */
#include "viewmodels/match/incidents/GoalIncidentViewModel.h"

#include "api/model/Sport.h"
#include "localization/Strings.h"
#include "viewmodels/match/EventDisplayHelpers.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

// The pictures are public static members because the free functions below, which do not belong to
// the class, have to name them.
const QString GoalIncidentViewModel::RegularGoalFootballIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_football_regular_goal.png"_s;
const QString GoalIncidentViewModel::PenaltyGoalFootballIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_football_penalty.png"_s;
const QString GoalIncidentViewModel::OwnGoalFootballIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_football_own_goal.png"_s;
// A headed goal has its own constant but points to the same file as the regular football goal, so
// the two look alike.
const QString GoalIncidentViewModel::HeadedGoalFootballIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_football_regular_goal.png"_s;
const QString GoalIncidentViewModel::RegularGoalIceHockeyIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_ice_hockey_regular_goal.png"_s;
const QString GoalIncidentViewModel::PenaltyGoalIceHockeyIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_ice_hockey_penalty.png"_s;
const QString GoalIncidentViewModel::TouchdownGoalIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_touchdown.png"_s;
const QString GoalIncidentViewModel::TwoPointConversionGoalIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_two_point_conversion.png"_s;
const QString GoalIncidentViewModel::SafetyGoalIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_safety.png"_s;
const QString GoalIncidentViewModel::RougeGoalIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_rouge.png"_s;
const QString GoalIncidentViewModel::FieldGoalIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_field_goal.png"_s;
const QString GoalIncidentViewModel::ExtraPointGoalIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_extra_point.png"_s;
const QString GoalIncidentViewModel::BasketballRegularGoalIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_basketball_regular_goal.png"_s;
const QString GoalIncidentViewModel::BasketballFreeThrowIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_basketball_free_throw.png"_s;
const QString GoalIncidentViewModel::BasketballTwoPointerIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_basketball_two_pointer.png"_s;
const QString GoalIncidentViewModel::BasketballThreePointerIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_basketball_three_pointer.png"_s;
const QString GoalIncidentViewModel::RugbyOnePointGoalIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_rugby_onepointgoal.png"_s;
const QString GoalIncidentViewModel::RugbyTwoPointGoalIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_rugby_twopointgoal.png"_s;
const QString GoalIncidentViewModel::RugbyThreePointGoalIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_rugby_threepointgoal.png"_s;
const QString GoalIncidentViewModel::RugbyTryIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_try.png"_s;
const QString GoalIncidentViewModel::HandballGoalIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_handball_regular_goal.png"_s;
const QString GoalIncidentViewModel::HandballPenaltyIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_handball_penalty.png"_s;
const QString GoalIncidentViewModel::WaterpoloGoalIncidentImageUri = u"ms-appx:///Assets/Images/Incidents/ico_waterpolo_regular_goal.png"_s;

namespace {

// The picture of an American-football score by its code; "ET " before a code marks extra time.
std::optional<QString> GoalAmericanFootballImageUri(const QString& type)
{
    QString code = type;
    // Dropping three characters removes the prefix with its space: "ET TD" becomes "TD" and gets
    // the same picture as a touchdown in normal time. The comparisons below are case-sensitive.
    if (code.startsWith(u"ET "_s))
        code = code.mid(3);
    if (code == u"TD"_s)
        return GoalIncidentViewModel::TouchdownGoalIncidentImageUri;
    if (code == u"FG"_s || code == u"4PFG"_s)
        return GoalIncidentViewModel::FieldGoalIncidentImageUri;
    if (code == u"EP"_s)
        return GoalIncidentViewModel::ExtraPointGoalIncidentImageUri;
    if (code == u"2PC"_s)
        return GoalIncidentViewModel::TwoPointConversionGoalIncidentImageUri;
    if (code == u"Safe"_s)
        return GoalIncidentViewModel::SafetyGoalIncidentImageUri;
    if (code == u"Rouge"_s)
        return GoalIncidentViewModel::RougeGoalIncidentImageUri;
    // This is an optional that holds a null string, not an empty optional. Initialize therefore
    // replaces the default picture with nothing; std::nullopt here would make an unknown code show
    // the default.
    return QString(); // no picture
}

// The picture of a goal by how it was scored and the sport; none keeps the default.
std::optional<QString> GoalImageUri(const API::Model::Incident& incident)
{
    using API::Model::Sport;
    const auto& sport = incident.Sport;
    // Captures the incident's sport, so that the tests below name only the sport to compare with.
    auto is = [&sport](const std::shared_ptr<Sport>& fixed) { return EventDisplayHelpers::IsSport(sport, fixed); };
    const QString& from = incident.From;
    // Without a From value the sport alone picks the picture, except in American football, where
    // Type carries the code. The block returns in every case, so the checks after it can count on
    // a non-empty From. Rugby is not listed, so a rugby goal without From keeps the default
    // picture.
    if (from.isEmpty()) {
        if (is(Sport::Football()))
            return GoalIncidentViewModel::RegularGoalFootballIncidentImageUri;
        if (is(Sport::IceHockey()))
            return GoalIncidentViewModel::RegularGoalIceHockeyIncidentImageUri;
        if (is(Sport::AmericanFootball()))
            return GoalAmericanFootballImageUri(incident.Type);
        if (is(Sport::Basketball()))
            return GoalIncidentViewModel::BasketballRegularGoalIncidentImageUri;
        if (is(Sport::Handball()))
            return GoalIncidentViewModel::HandballGoalIncidentImageUri;
        if (is(Sport::Waterpolo()))
            return GoalIncidentViewModel::WaterpoloGoalIncidentImageUri;
        return std::nullopt;
    }
    // In another sport "goal" matches no later check either and ends at the last return: a
    // basketball "goal" keeps the default picture.
    if (from == u"goal"_s && is(Sport::Football()))
        return GoalIncidentViewModel::RegularGoalFootballIncidentImageUri;
    // A penalty is settled inside this block. For a sport other than these three it returns no
    // value at once and does not reach the point checks further down.
    if (from == u"penalty"_s) {
        if (is(Sport::Football()))
            return GoalIncidentViewModel::PenaltyGoalFootballIncidentImageUri;
        if (is(Sport::IceHockey()))
            return GoalIncidentViewModel::PenaltyGoalIceHockeyIncidentImageUri;
        if (is(Sport::Handball()))
            return GoalIncidentViewModel::HandballPenaltyIncidentImageUri;
        return std::nullopt;
    }
    if (from == u"owngoal"_s && is(Sport::Football()))
        return GoalIncidentViewModel::OwnGoalFootballIncidentImageUri;
    if (from == u"heading"_s && is(Sport::Football()))
        return GoalIncidentViewModel::HeadedGoalFootballIncidentImageUri;
    // Basketball and rugby word their points differently, "twopoints" against "twopointgoal", so
    // each word counts only under its own sport. A basketball incident with "twopointgoal" falls
    // through to the last return.
    if (is(Sport::Basketball())) {
        if (from == u"onepoint"_s)
            return GoalIncidentViewModel::BasketballFreeThrowIncidentImageUri;
        if (from == u"twopoints"_s)
            return GoalIncidentViewModel::BasketballTwoPointerIncidentImageUri;
        if (from == u"threepoints"_s)
            return GoalIncidentViewModel::BasketballThreePointerIncidentImageUri;
    }
    if (is(Sport::Rugby())) {
        if (from == u"onepointgoal"_s)
            return GoalIncidentViewModel::RugbyOnePointGoalIncidentImageUri;
        if (from == u"twopointgoal"_s)
            return GoalIncidentViewModel::RugbyTwoPointGoalIncidentImageUri;
        if (from == u"threepointgoal"_s)
            return GoalIncidentViewModel::RugbyThreePointGoalIncidentImageUri;
        if (from == u"try"_s)
            return GoalIncidentViewModel::RugbyTryIncidentImageUri;
    }
    // Reached by combinations without a picture of their own, such as "owngoal" in handball.
    return std::nullopt;
}

} // namespace

void GoalIncidentViewModel::Initialize(const ContextPtr& context)
{
    SideIncidentViewModel::Initialize(context);
    const auto incident = context ? context->Model : nullptr;
    if (!incident)
        return;
    SetSide(incident->ScoringTeam);
    // Set before the main text, because PlayerName looks the player up through IncidentPlayer and
    // would return a null string without it.
    SetPlayer(CreatePlayerItem(incident->Player, incident->ScoringTeam));
    SetMainText(Player() ? PlayerName() : Localization::Strings::IncidentsGoal());
    // The second assist is read only when there is a first. With Assist2 alone, neither assist
    // text nor the assisted flag is written.
    if (incident->Assist1) {
        SetSubText(Localization::Strings::IncidentsAssist() + u": "_s + incident->Assist1->Name);
        if (incident->Assist2)
            SetSubText2(Localization::Strings::IncidentsSecondAssist() + u": "_s + incident->Assist2->Name);
        SetIsAssistedGoal(true);
    }
    // A home score of 2 and an away score of 1 give "2 - 1".
    SetScore(u"%1 - %2"_s.arg(incident->HomeScore).arg(incident->AwayScore));
    // The default goes in first, so an answer without a value leaves it standing. Any value
    // replaces it, even a null string: a rugby goal without From keeps the default, while an
    // American-football goal without From and with an unlisted code ends with no picture.
    SetImageUri(DefaultImageUri);
    if (const auto image = GoalImageUri(*incident))
        SetImageUri(*image);
}

void GoalIncidentViewModel::UpdateCore(ModelWrapper<API::Model::Incident>* baseOther)
{
    SideIncidentViewModel::UpdateCore(baseOther);
    auto* o = dynamic_cast<GoalIncidentViewModel*>(baseOther);
    if (!o)
        return;
    // The base has already copied time, main and second text, side and picture. These four
    // properties exist only in this class and would keep their old values if left out; a new
    // property of this class needs a line here too.
    SetPlayer(o->Player());
    SetSubText2(o->SubText2());
    SetScore(o->Score());
    SetIsAssistedGoal(o->IsAssistedGoal());
}

} // namespace Qorvalynx::ViewModels::Items
