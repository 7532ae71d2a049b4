/*
 * Checks the rows of a match's incident list, first one kind at a time and then as the list built
 * by the details tab. The single-row tests create an incident, adjust the fields that matter and
 * build the matching view model through the container's factory. The last test goes the longer
 * way: it sets replies on the fake data service, lets the tab load them, then refreshes with
 * changed data to see whether existing rows are updated or replaced.
 */
#include "EventTestSupport.h"

#include "api/model/EventDetails.h"
#include "api/model/EventGroup.h"
#include "api/model/EventList.h"
#include "api/model/Player.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "localization/Strings.h"
#include "viewmodels/match/incidents/CardIncidentViewModel.h"
#include "viewmodels/match/incidents/GoalIncidentViewModel.h"
#include "viewmodels/match/incidents/InjuryTimeIncidentViewModel.h"
#include "viewmodels/match/incidents/PenaltyIncidentViewModel.h"
#include "viewmodels/match/incidents/SubstitutionIncidentViewModel.h"
#include "viewmodels/match/DetailsTabViewModel.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using API::Model::Incident;
using API::Model::Sport;
using namespace ViewModels::Items;

namespace Qorvalynx::Tests {
namespace {

// The incident type picks the kind of row and is separate from the Type field, which tests set
// later to tell, for example, yellow from red cards. The defaults give minute 10 without added
// time.
std::shared_ptr<Incident> MakeEventIncident(QString type, std::optional<int> time = 10, std::optional<int> added = std::nullopt)
{
    auto incident = std::make_shared<Incident>();
    incident->SetIncidentType(std::move(type));
    incident->Time = time;
    incident->AddedTime = added;
    incident->Sport = Sport::Football();
    return incident;
}

// The player's sport is left unset, so it has to come from the incident; the tests on selecting a
// row depend on this.
std::shared_ptr<API::Model::Player> MakeEventPlayer(int id, QString name)
{
    auto player = std::make_shared<API::Model::Player>();
    player->Id = id;
    player->Name = std::move(name);
    return player;
}

class IncidentItemsTest : public EventPageTestBase
{
protected:
    // The caller must choose a T that fits the incident type, as nothing here checks it. Each call
    // builds a new view model, so a changed incident is picked up by building again.
    template<typename T>
    std::shared_ptr<T> Build(const std::shared_ptr<Incident>& incident)
    {
        return Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>()->CreateViewModel<T>(
            std::make_shared<ViewModels::ModelWrapperContext<Incident>>(incident));
    }
};

TEST_F(IncidentItemsTest, TimeTexts)
{
    struct Case
    {
        std::optional<int> time, added;
        QString expected;
    };
    // Added time appears when it is not zero: 90 with 4 gives 90'+4, but 67 with 0 gives plain
    // 67'. Negative times are markers, not minutes: -3 gives HT and ignores its added time of 2,
    // -4 gives FT+, and -1, -2 and -5 give a dash. Zero gives empty text, and a missing time
    // leaves just the apostrophe.
    const Case cases[] = {
        { 67, 0, u"67'"_s }, { 67, std::nullopt, u"67'"_s }, { 90, 4, u"90'+4"_s }, { -3, 2, u"HT"_s },
        { -4, std::nullopt, u"FT+"_s }, { 0, std::nullopt, u""_s }, { -1, std::nullopt, u"-"_s },
        { -2, std::nullopt, u"-"_s }, { -5, std::nullopt, u"-"_s }, { std::nullopt, std::nullopt, u"'"_s },
    };
    for (const Case& c : cases)
        EXPECT_EQ(IncidentViewModel::TimeText(*MakeEventIncident(u"goal"_s, c.time, c.added)), c.expected);
}

TEST_F(IncidentItemsTest, CardsByTypeAndPlayer)
{
    // Time -5 marks a card shown to someone on the bench. The time column has just a dash for it,
    // so the bench note goes in brackets after the name.
    auto bench = MakeEventIncident(u"card"_s, -5);
    bench->Type = u"Yellow"_s;
    bench->Player = MakeEventPlayer(7, u"Smith"_s);
    bench->PlayerTeam = 1;
    auto card = Build<CardIncidentViewModel>(bench);
    EXPECT_EQ(card->MainText(), u"Smith ("_s + Localization::Strings::IncidentsOnBench() + u")"_s);
    EXPECT_EQ(card->Time(), u"-"_s);
    EXPECT_TRUE(card->IsHomeIncident());
    EXPECT_EQ(card->ImageUri(), CardIncidentViewModel::YellowCardIncidentImageUri);

    // Without a player the text falls back to the name of the card type. Without a team the row
    // belongs to neither side, so both side checks are false.
    auto yellowRed = MakeEventIncident(u"card"_s);
    yellowRed->Type = u"YellowRed"_s;
    card = Build<CardIncidentViewModel>(yellowRed);
    EXPECT_EQ(card->MainText(), Localization::Strings::IncidentsYellowRedCard());
    EXPECT_EQ(card->ImageUri(), CardIncidentViewModel::YellowRedCardIncidentImageUri);
    EXPECT_FALSE(card->IsHomeIncident());
    EXPECT_FALSE(card->IsAwayIncident());
    EXPECT_TRUE(card->SubText().isNull());

    // A card type the view model does not know still gives a usable row, with the general card
    // text and the default picture.
    auto blue = MakeEventIncident(u"card"_s);
    blue->Type = u"Blue"_s;
    card = Build<CardIncidentViewModel>(blue);
    EXPECT_EQ(card->MainText(), Localization::Strings::IncidentsCard());
    EXPECT_EQ(card->ImageUri(), IncidentViewModel::DefaultImageUri);
}

TEST_F(IncidentItemsTest, GoalsAssistsAndPictures)
{
    auto goal = MakeEventIncident(u"goal"_s);
    // Just the second assist is set. Without a first assist the goal does not count as assisted
    // and has no sub text, and without a scorer the main text is the general goal text.
    goal->Assist2 = MakeEventPlayer(3, u"Second"_s);
    goal->HomeScore = 2;
    goal->AwayScore = 1;
    // Team 2 is the away side; team 1, used for the bench card above, is the home side.
    goal->ScoringTeam = 2;
    auto item = Build<GoalIncidentViewModel>(goal);
    EXPECT_EQ(item->MainText(), Localization::Strings::IncidentsGoal());
    EXPECT_TRUE(item->SubText().isNull());
    EXPECT_FALSE(item->IsAssistedGoal());
    EXPECT_EQ(item->Score(), u"2 - 1"_s);
    EXPECT_TRUE(item->IsAwayIncident());

    struct Case
    {
        std::shared_ptr<API::Model::Sport> sport;
        QString from, type, expected;
    };
    // The picture depends on the sport and then on From, or on Type for American football. A
    // football penalty has its own picture, but the same value in basketball gives the default
    // one. Matching is case-sensitive, so "Penalty" also ends at the default. Football without any
    // From counts as a regular goal.
    const Case cases[] = {
        { Sport::Football(), u"penalty"_s, {}, GoalIncidentViewModel::PenaltyGoalFootballIncidentImageUri },
        { Sport::Basketball(), u"penalty"_s, {}, IncidentViewModel::DefaultImageUri },
        { Sport::Football(), {}, {}, GoalIncidentViewModel::RegularGoalFootballIncidentImageUri },
        { Sport::AmericanFootball(), {}, u"ET FG"_s, GoalIncidentViewModel::FieldGoalIncidentImageUri },
        { Sport::AmericanFootball(), {}, u""_s, QString() },
        { Sport::Rugby(), u"try"_s, {}, GoalIncidentViewModel::RugbyTryIncidentImageUri },
        { Sport::Football(), u"Penalty"_s, {}, IncidentViewModel::DefaultImageUri },
    };
    for (const Case& c : cases) {
        auto incident = MakeEventIncident(u"goal"_s);
        incident->Sport = c.sport;
        incident->From = c.from;
        incident->Type = c.type;
        EXPECT_EQ(Build<GoalIncidentViewModel>(incident)->ImageUri(), c.expected) << c.from.toStdString();
    }
}

TEST_F(IncidentItemsTest, SubstitutionsPenaltiesAndAddedTime)
{
    auto substitution = MakeEventIncident(u"substitution"_s);
    // PlayerIn is left out on purpose of the case: the main text keeps its label with nothing
    // after the colon, while the sub text names the player who left.
    substitution->PlayerOut = MakeEventPlayer(4, u"Tired"_s);
    substitution->Injury = true;
    auto sub = Build<SubstitutionIncidentViewModel>(substitution);
    EXPECT_EQ(sub->MainText(), Localization::Strings::IncidentsIn() + u": "_s);
    EXPECT_EQ(sub->SubText(), Localization::Strings::IncidentsOut() + u": Tired"_s);
    EXPECT_EQ(sub->ImageUri(), SubstitutionIncidentViewModel::SubstitutionInjuryIncidentImageUri);

    auto penalty = MakeEventIncident(u"penalty"_s);
    penalty->Missed = 1;
    // A description of spaces counts as empty, so the sub text is null and no blank line is shown.
    penalty->Description = u"   "_s;
    auto missed = Build<PenaltyIncidentViewModel>(penalty);
    EXPECT_EQ(missed->MainText(), Localization::Strings::IncidentsPenaltyMissed());
    EXPECT_EQ(missed->ImageUri(), PenaltyIncidentViewModel::MissedPenaltyIncidentImageUri);
    EXPECT_TRUE(missed->SubText().isNull());

    // The length of 3 is what fills the text; the 45 is the minute at which it was announced and
    // does not appear in it.
    auto added = MakeEventIncident(u"injuryTime"_s, 45);
    added->Length = 3;
    EXPECT_EQ(Build<InjuryTimeIncidentViewModel>(added)->Text(), Localization::Strings::IncidentsInjuryTime().arg(3));
}

TEST_F(IncidentItemsTest, RowsOpenFootballAndBasketballPlayersOnly)
{
    auto card = MakeEventIncident(u"card"_s);
    card->Player = MakeEventPlayer(9, u"Booked"_s);
    // Team 0 puts the player on the away side, yet the row itself is neither a home nor an away
    // incident, which needs 1 or 2.
    card->PlayerTeam = 0;
    auto item = Build<CardIncidentViewModel>(card);
    ASSERT_TRUE(item->Player());
    EXPECT_EQ(item->Player()->Side(), PlayerViewModel::MatchSide::Away);
    EXPECT_FALSE(item->IsHomeIncident());
    EXPECT_FALSE(item->IsAwayIncident());
    EXPECT_TRUE(item->CanSelect());

    // Id 0 means there is no player page to open, so the row cannot be selected even though the
    // sport allows it.
    card->Player->Id = 0;
    EXPECT_FALSE(Build<CardIncidentViewModel>(card)->CanSelect());
    card->Player = MakeEventPlayer(9, u"Booked"_s); // the item takes the incident's sport only when the player has none
    card->Sport = Sport::Tennis();
    EXPECT_FALSE(Build<CardIncidentViewModel>(card)->CanSelect());
    // A row without a player has nothing to open either, and asking must not fail on the missing
    // player.
    EXPECT_FALSE(Build<CardIncidentViewModel>(MakeEventIncident(u"card"_s))->CanSelect());
}

TEST_F(IncidentItemsTest, DetailsTabBuildsKindsInOrderAndMergesInPlace)
{
    auto tab = std::make_shared<ViewModels::Tabs::DetailsTabViewModel>();
    // Four incidents go in and three rows come out: the unknown type is skipped without leaving a
    // gap, and the others keep their order.
    QList<std::shared_ptr<Incident>> incidents { MakeEventIncident(u"goal"_s), MakeEventIncident(u"somethingNew"_s),
                                                 MakeEventIncident(u"period"_s), MakeEventIncident(u"card"_s) };
    auto list = tab->CreateIncidentViewModelCollection(incidents, Sport::IceHockey());
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->At(0)->TypeName(), u"GoalIncidentViewModel"_s);
    EXPECT_EQ(list->At(1)->TypeName(), u"PeriodIncidentViewModel"_s);
    EXPECT_EQ(list->At(2)->TypeName(), u"CardIncidentViewModel"_s);
    // The incidents were made as football. Building the rows writes the given sport into the
    // incidents themselves, and the change is visible here because the list holds shared pointers.
    EXPECT_EQ(incidents.first()->Sport, Sport::IceHockey());
    // A missing list gives an empty collection, not a null one.
    EXPECT_EQ(tab->CreateIncidentViewModelCollection(std::nullopt, Sport::Football())->Count(), 0);

    // The tab asks for incidents, not point by point, when the details offer both.
    auto event = MakeMatch(Sport::Football(), Status::Finished());
    auto details = std::make_shared<API::Model::EventDetails>();
    details->HasIncidents = true;
    details->HasPointByPoint = true;
    details->Game = std::make_shared<API::Model::EventList>();
    details->Game->Sport = event->Sport;
    auto group = std::make_shared<API::Model::EventGroup>();
    group->Events = QList { event };
    details->Game->Tournaments = QList { group };
    // Both replies must be in place before the tab is activated, since activation starts the load.
    DataService->GetEventDetailsAsyncValue = details;
    DataService->GetEventIncidentsAsyncValue = QList { MakeEventIncident(u"goal"_s, 12) };
    // The tab is told which match it shows before it is activated. Items is then read without
    // running the event loop, so the test relies on the fake's replies completing at once.
    tab->Handle(event);
    tab->Activate();
    ASSERT_TRUE(tab->Items());
    // Holding the pointer keeps the row alive, so a replacement row could not reuse its address
    // and pass the comparison below by chance.
    const auto firstRow = tab->Items()->At(0);
    DataService->GetEventIncidentsAsyncValue = QList { MakeEventIncident(u"goal"_s, 13) };
    tab->Refresh();
    EXPECT_EQ(tab->Items()->At(0), firstRow); // the row stays and takes the new time
    // The static cast is valid because the row was built from a goal incident.
    EXPECT_EQ(std::static_pointer_cast<GoalIncidentViewModel>(firstRow)->Time(), u"13'"_s);
    // Searches the whole log, so it covers the first load as well as the refresh.
    for (const auto& call : DataService->Calls)
        EXPECT_NE(call.first, u"GetEventPointByPointAsync"_s);
}

} // namespace
} // namespace Qorvalynx::Tests
