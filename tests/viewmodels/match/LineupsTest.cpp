/*
 * Checks how a match line-up is shown in three forms: rows of a list, a pitch drawn from the two
 * formations, and a basketball box score. Helpers build sides whose ids run in sequence, so a test
 * can name a player by position and follow him through the view models. Single rows and pitches
 * are made straight through the factory, while the tab tests put the reply in the fixture's data
 * object, load it and read the items. The pitch and the list depend on each other: when a pitch is
 * shown, the list holds the bench, and otherwise every player.
 */
#include "EventTabsFixture.h"

#include "api/model/BasketballPlayerStatistics.h"
#include "api/model/EventLineups.h"
#include "api/model/Incident.h"
#include "api/model/LineupsColor.h"
#include "api/model/LineupsPlayer.h"
#include "api/model/LineupsPlayerColor.h"
#include "api/model/Player.h"
#include "api/model/Substitute.h"
#include "api/model/TeamAverageRatings.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"
#include "viewmodels/match/lineups/BasketballLineupsPlayerViewModel.h"
#include "viewmodels/match/lineups/InteractiveLineupsPlayerViewModel.h"
#include "viewmodels/match/lineups/InteractiveLineupsViewModel.h"
#include "viewmodels/match/lineups/LineupIcons.h"
#include "viewmodels/match/lineups/LineupsPlayerViewModel.h"
#include "viewmodels/match/LineupsTabViewModel.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API::Model;
using namespace Qorvalynx::ViewModels;
using namespace Qorvalynx::ViewModels::Items;
using Qorvalynx::Async::WaitFor;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Infrastructure::IViewModelFactory;
using Qorvalynx::Resources::Constants;
using Qorvalynx::ViewModels::Tabs::LineupsTabViewModel;

namespace {

// One number serves as entry id, player id, shirt number and part of the name, so 7 gives player
// "P7" with shirt 7. The default position makes the entry count as placed, and the default rating
// is null, meaning not rated.
std::shared_ptr<LineupsPlayer> Entry(int id, std::optional<int> position = 1, const QString& rating = QString())
{
    auto entry = std::make_shared<LineupsPlayer>();
    entry->Id = id;
    entry->Position = position;
    entry->ShirtNumber = id;
    entry->Rating = rating;
    entry->Player = std::make_shared<Player>();
    entry->Player->Id = id;
    entry->Player->Name = u"P"_s + QString::number(id);
    return entry;
}

// Ids follow the list order: Side(100, 14) gives 100 to 113. The first eleven are the starters and
// those from 111 on the bench.
EventLineups::PlayerList Side(int firstId, int count)
{
    EventLineups::PlayerList list;
    for (int i = 0; i < count; ++i)
        list.append(Entry(firstId + i));
    return list;
}

std::shared_ptr<Incident> MakeIncident(Incident::Class incidentClass, const QString& type, bool injury = false)
{
    auto incident = std::make_shared<Incident>();
    incident->IncidentClass = incidentClass;
    incident->Type = type;
    incident->Injury = injury;
    return incident;
}

// Fourteen players a side are eleven starters and three on the bench. A smaller count makes a side
// too short for a pitch, and a null formation makes one unusable.
std::shared_ptr<EventLineups> Lineups(const QString& homeFormation, const QString& awayFormation, int homeCount = 14, int awayCount = 14)
{
    auto lineups = std::make_shared<EventLineups>();
    lineups->SetHome(Side(100, homeCount));
    lineups->SetAway(Side(200, awayCount));
    lineups->HomeFormation = homeFormation;
    lineups->AwayFormation = awayFormation;
    lineups->HomeColor = std::make_shared<LineupsColor>();
    lineups->HomeColor->Player = std::make_shared<LineupsPlayerColor>();
    // Colours come without a leading #, which the pitch player has to add.
    lineups->HomeColor->Player->Number = u"ffffff"_s;
    lineups->HomeColor->Player->Outline = u"000000"_s;
    return lineups;
}

// Reduces a pitch row to its player ids, so that order can be compared as well as content.
QList<int> Ids(const InteractiveLineupsViewModel::PlayerRow& row)
{
    QList<int> ids;
    for (const auto& item : row)
        ids.append(item->Model()->Id);
    return ids;
}

class LineupsTest : public EventTabsTesting::EventTabsFixture
{
protected:
    // The row takes the sport and the side from the context, where they are found by type. The
    // sport is therefore passed under the shared pointer type named here. Each call makes a new
    // row, so a test can change the entry and ask again.
    std::shared_ptr<LineupsPlayerViewModel> ListRow(const std::shared_ptr<LineupsPlayer>& entry)
    {
        auto context = std::make_shared<ModelWrapperContext<LineupsPlayer>>(entry);
        context->WithPropertyOfType<std::shared_ptr<Sport>>(Sport::Football());
        context->WithPropertyOfType<PlayerViewModel::MatchSide>(PlayerViewModel::MatchSide::Home);
        return IoC::Resolve<IViewModelFactory>()->CreateViewModel<LineupsPlayerViewModel>(context);
    }

    // Builds the pitch directly, without asking first whether the line-up qualifies. The event
    // goes along because jersey images are addressed by its id, 12.
    std::shared_ptr<InteractiveLineupsViewModel> Pitch(const std::shared_ptr<EventLineups>& lineups)
    {
        auto context = std::make_shared<ModelWrapperContext<EventLineups>>(lineups);
        context->WithPropertyOfType<std::shared_ptr<Event>>(MakeEvent(12));
        return IoC::Resolve<IViewModelFactory>()->CreateViewModel<InteractiveLineupsViewModel>(context);
    }
};

} // namespace

TEST_F(LineupsTest, ListRowNamesShirtSubstitutionAndRating)
{
    auto entry = Entry(7, 1, u"7.2"_s);
    EXPECT_EQ(ListRow(entry)->PlayerNameWithShirtNumber(), u"7 P7"_s);
    // The entry has a rating of 7.2, but a list row doesn't show it while the player has not come
    // on. Once he is marked as substituted in below, the same rating becomes visible.
    EXPECT_EQ(ListRow(entry)->RatingVisibility(), Visibility::Collapsed);
    EXPECT_TRUE(ListRow(entry)->Rating().isNull());

    entry->IsSubstitutedIn = true;
    entry->SubstitutedInTime = 63;
    entry->SubstitutedInForPlayer = std::make_shared<Player>();
    entry->SubstitutedInForPlayer->Name = u"Gone"_s;
    auto row = ListRow(entry);
    EXPECT_EQ(row->SubstitutedInTime(), u"63'"_s);
    EXPECT_EQ(row->SubstitutionInfo(), u"63' "_s + Qorvalynx::Localization::Strings::IncidentsOut() + u": Gone"_s);
    EXPECT_EQ(row->RatingVisibility(), Visibility::Visible);
    EXPECT_EQ(row->RatingBackground().Key, Constants::PlayerRating170Brush().Key);
    // Without the replaced player the text still has its time and label and just ends after the
    // colon, with no name.
    entry->SubstitutedInForPlayer = nullptr;
    EXPECT_TRUE(ListRow(entry)->SubstitutionInfo().endsWith(u": "_s));

    // No shirt number must leave the bare name, with no leading blank or zero.
    entry->ShirtNumber.reset();
    EXPECT_EQ(ListRow(entry)->PlayerNameWithShirtNumber(), u"P7"_s);

    // A Yellow followed by a YellowRed shows the plain yellow card icon in the list row, and a
    // goal of type "owngoal" gets its own icon in place of the normal goal one.
    entry->Incidents = QList<std::shared_ptr<Incident>> { MakeIncident(Incident::Class::Card, u"Yellow"_s),
        MakeIncident(Incident::Class::Card, u"YellowRed"_s), MakeIncident(Incident::Class::Goal, u"owngoal"_s) };
    row = ListRow(entry);
    EXPECT_EQ(row->CardImageUri().toString(), QString::fromLatin1(LineupIcons::YellowCardLineupsImageUri));
    EXPECT_EQ(row->GoalImageUri().toString(), QString::fromLatin1(LineupIcons::OwnGoalLineupsImageUri));

    // A player id of 0 stands for no usable player, so the row can't be selected.
    entry->Player->Id = 0;
    EXPECT_FALSE(ListRow(entry)->CanSelect());
}

TEST_F(LineupsTest, PitchBuildsTheHalvesInFormationOrder)
{
    // The goalkeeper is not part of a formation text. 4-2-3-1 therefore gives five rows: 100, then
    // 101 to 104, 105 and 106, 107 to 109, and 110. 3-5-2 gives four.
    auto lineups = Lineups(u"4-2-3-1"_s, u"3-5-2"_s);
    auto pitch = Pitch(lineups);
    ASSERT_EQ(pitch->TopHalfContent().size(), 5);
    EXPECT_EQ(Ids(pitch->TopHalfContent()[0]), QList<int> { 100 });
    EXPECT_EQ(Ids(pitch->TopHalfContent()[4]), QList<int> { 110 });
    ASSERT_EQ(pitch->BottomHalfContent().size(), 4);
    // The bottom half is mirrored to face the top one: its rows run from the attack back to the
    // goalkeeper, and each row is reversed. Ids 209 and 210, the last line of 3-5-2, thus come
    // first and as 210, 209.
    EXPECT_EQ(Ids(pitch->BottomHalfContent()[0]), (QList<int> { 210, 209 }));
    EXPECT_EQ(Ids(pitch->BottomHalfContent()[1]), (QList<int> { 208, 207, 206, 205, 204 }));
    EXPECT_EQ(Ids(pitch->BottomHalfContent()[2]), (QList<int> { 203, 202, 201 }));
    EXPECT_EQ(Ids(pitch->BottomHalfContent()[3]), QList<int> { 200 });
    // The flat list keeps the goalkeeper first and the lines in formation order, but takes over
    // the reversed order inside each line. An index into it is therefore not an index into the
    // line-up: entry 1 is player 203, not 201.
    EXPECT_EQ(Ids(pitch->BottomHalfPlayers()), (QList<int> { 200, 203, 202, 201, 208, 207, 206, 205, 204, 210, 209 }));
    EXPECT_EQ(pitch->TopHalfPlayers()[0]->Player()->Side(), PlayerViewModel::MatchSide::Home);
    EXPECT_EQ(pitch->BottomHalfPlayers()[0]->Player()->Side(), PlayerViewModel::MatchSide::Away);
    EXPECT_EQ(pitch->TeamRatingVisibility(), Visibility::Collapsed);

    const auto& goalkeeper = pitch->TopHalfPlayers()[0];
    // The first player of a side gets the goalkeeper jersey and the others the one for outfield
    // players, each asked for by side.
    EXPECT_EQ(goalkeeper->JerseyImageUri().toString(), data->GetEventJerseyUri(u"12"_s, u"home"_s, u"goalkeeper"_s));
    EXPECT_EQ(pitch->BottomHalfPlayers()[1]->JerseyImageUri().toString(), data->GetEventJerseyUri(u"12"_s, u"away"_s, u"player"_s));
    EXPECT_EQ(pitch->TopHalfPlayers()[1]->PlayerNumberForegroundHex(), u"#ffffff"_s);

    // No average ratings meant no team ratings on the first pitch. They are added to the model
    // now, and a new pitch is built to pick them up.
    lineups->TeamAverageRatings = std::make_shared<TeamAverageRatings>();
    lineups->TeamAverageRatings->HomeTeam = u"7.12"_s;
    lineups->TeamAverageRatings->AwayTeam = u"6.4"_s;
    pitch = Pitch(lineups);
    // Ratings arrive as text and have to be read as numbers to choose a brush: 7.12 gives the 270
    // one and 6.4 the 260 one. In the next test 6.5 gives 265, so the steps are finer than whole
    // points.
    EXPECT_EQ(pitch->HomeTeamRatingBackground().Key, Constants::PlayerRating270Brush().Key);
    EXPECT_EQ(pitch->AwayTeamRatingBackground().Key, Constants::PlayerRating260Brush().Key);
    EXPECT_EQ(pitch->TeamRatingVisibility(), Visibility::Visible);
}

TEST_F(LineupsTest, PitchPlayerIconsOpacityAndRating)
{
    auto lineups = Lineups(u"4-4-2"_s, u"4-4-2"_s);
    lineups->HomeIncidents.emplace();
    // Incidents are keyed by player id written as text. "101" and "102" are the second and third
    // home players, so they turn up at indexes 1 and 2 of the top half.
    lineups->HomeIncidents->Add(u"101"_s, QList<std::shared_ptr<Incident>> { MakeIncident(Incident::Class::Card, u"YellowRed"_s),
                                            MakeIncident(Incident::Class::Substitution, QString(), true) });
    lineups->HomeIncidents->Add(u"102"_s, QList<std::shared_ptr<Incident>> { MakeIncident(Incident::Class::Card, u"Yellow"_s),
                                            MakeIncident(Incident::Class::Substitution, QString()) });
    lineups->Home()->at(3)->Rating = u"6.5"_s;
    lineups->Home()->at(3)->Player->SetSport(Sport::Football());
    auto pitch = Pitch(lineups);
    const auto& sentOff = pitch->TopHalfPlayers()[1];
    EXPECT_EQ(sentOff->CardImageUri().toString(), QString::fromLatin1(LineupIcons::YellowCard2LineupsImageUri));
    // A YellowRed card fades the player to 0.3, while a single Yellow leaves him at full opacity,
    // as the next player shows.
    EXPECT_DOUBLE_EQ(sentOff->PlayerOpacity(), 0.3);
    // The injury flag of the substitution decides between the two icons. Player 102 has the same
    // kind of incident without the flag and gets the tactical one.
    EXPECT_EQ(sentOff->SubstitutionImageUri().toString(), QString::fromLatin1(LineupIcons::SubstitutionInjuryLineupsImageUri));
    const auto& booked = pitch->TopHalfPlayers()[2];
    EXPECT_DOUBLE_EQ(booked->PlayerOpacity(), 1.0);
    EXPECT_EQ(booked->SubstitutionImageUri().toString(), QString::fromLatin1(LineupIcons::SubstitutionTacticalLineupsImageUri));
    EXPECT_EQ(booked->RatingVisibility(), Visibility::Collapsed);
    EXPECT_EQ(pitch->TopHalfPlayers()[3]->RatingBackground().Key, Constants::PlayerRating265Brush().Key);

    EXPECT_TRUE(pitch->TopHalfPlayers()[3]->CanSelect());
    // Whether a player can be opened depends on his sport as well: the same player is selectable
    // for football and not for ice hockey.
    lineups->Home()->at(3)->Player->SetSport(Sport::IceHockey());
    EXPECT_FALSE(Pitch(lineups)->TopHalfPlayers()[3]->CanSelect());
}

TEST_F(LineupsTest, PitchNeedsElevenPositionedStartersAndTwoUsableFormations)
{
    EXPECT_TRUE(LineupsTabViewModel::QualifiesForPitch(*Lineups(u"4-4-2"_s, u"4-3-3"_s)));
    EXPECT_FALSE(LineupsTabViewModel::QualifiesForPitch(*Lineups(u"4-4-2"_s, QString())));
    // Ten home players are one short of a full side, although both formations are usable.
    EXPECT_FALSE(LineupsTabViewModel::QualifiesForPitch(*Lineups(u"4-4-2"_s, u"4-3-3"_s, 10)));
    auto unpositioned = Lineups(u"4-4-2"_s, u"4-3-3"_s);
    // Index 10 is the last starter. Position 0 counts as no position, and one such starter is
    // enough to refuse the pitch.
    unpositioned->Away()->at(10)->Position = 0;
    EXPECT_FALSE(LineupsTabViewModel::QualifiesForPitch(*unpositioned));
    // Formations that cannot be laid out keep the whole line-up in the list.
    EXPECT_FALSE(LineupsTabViewModel::QualifiesForPitch(*Lineups(u"4-4-3"_s, u"4-3-3"_s)));
    EXPECT_FALSE(LineupsTabViewModel::QualifiesForPitch(*Lineups(u"4-x-2"_s, u"4-3-3"_s)));
    // 4-0-6 does add up to ten, so it is the empty line that rules it out.
    EXPECT_FALSE(LineupsTabViewModel::QualifiesForPitch(*Lineups(u"4-0-6"_s, u"4-3-3"_s)));
}

TEST_F(LineupsTest, TabShowsThePitchAndTheBenchOrEveryPlayer)
{
    LineupsTabViewModel tab;
    auto event = MakeEvent(12);
    event->HasEventPlayerStatistics = true;
    event->Tournament->UniqueName = u"Cup"_s;
    tab.Handle(event);
    auto lineups = Lineups(u"4-4-2"_s, u"4-3-3"_s);
    lineups->HomeSubstitutes.emplace();
    auto substitute = std::make_shared<Substitute>();
    substitute->PlayerOut = lineups->Home()->at(5)->Player;
    substitute->Time = 70;
    // The key is the player who comes on, and PlayerOut the one who leaves: 112 replaces 105 in
    // minute 70.
    lineups->HomeSubstitutes->Add(u"112"_s, substitute);
    // A substitution without a time is treated as not having happened: neither 113 nor 106 may be
    // marked.
    auto untimed = std::make_shared<Substitute>();
    untimed->PlayerOut = lineups->Home()->at(6)->Player;
    lineups->HomeSubstitutes->Add(u"113"_s, untimed);
    data->GetEventLineupsAsyncValue = lineups;
    WaitFor(tab.LoadLineups());

    ASSERT_NE(tab.InteractiveLineups(), nullptr);
    // Two team rows and three bench players a side, since the starters are on the pitch. Row 0 is
    // the home team and rows 1 to 3 are players 111 to 113, which puts 112 at index 2.
    ASSERT_EQ(tab.Items()->Count(), 2 + 3 + 3);
    auto benchRow = std::dynamic_pointer_cast<LineupsPlayerViewModel>(tab.Items()->At(2));
    EXPECT_EQ(benchRow->Id(), u"112"_s);
    EXPECT_TRUE(benchRow->IsSubstitutedIn());
    // Loading writes the substitution into the line-up entries themselves, so it can be read from
    // the model here.
    EXPECT_TRUE(lineups->Home()->at(5)->IsSubstitutedOut);
    EXPECT_EQ(lineups->Home()->at(5)->SubstitutedOutTime, 70);
    EXPECT_FALSE(lineups->Home()->at(6)->IsSubstitutedOut);
    EXPECT_FALSE(std::dynamic_pointer_cast<LineupsPlayerViewModel>(tab.Items()->At(3))->IsSubstitutedIn());
    EXPECT_TRUE(tab.PlayerRatingsInfoMessage().contains(u"Cup"_s));
    EXPECT_EQ(data->Calls.last().second, QStringList { u"12"_s });

    // A later reply with one side short: that side keeps its team row only; the pitch stays.
    auto pitch = tab.InteractiveLineups();
    // This reply has no away formation and nine away players, so it wouldn't qualify for a pitch
    // by itself. The home bench is still listed, giving 2 + 3 rows, and the pitch must be the same
    // object as before.
    data->GetEventLineupsAsyncValue = Lineups(u"4-4-2"_s, QString(), 14, 9);
    WaitFor(tab.LoadLineups());
    Drain();
    EXPECT_EQ(tab.InteractiveLineups(), pitch);
    EXPECT_EQ(tab.Items()->Count(), 2 + 3);

    // A new tab is needed here, because the first one holds on to the pitch it already has. With
    // none, all fourteen players a side are listed.
    LineupsTabViewModel noPitch;
    noPitch.Handle(MakeEvent(13));
    data->GetEventLineupsAsyncValue = Lineups(u"4-4-2"_s, QString());
    WaitFor(noPitch.LoadLineups());
    EXPECT_EQ(noPitch.InteractiveLineups(), nullptr);
    EXPECT_EQ(noPitch.Items()->Count(), 2 + 14 + 14);
    EXPECT_TRUE(noPitch.PlayerRatingsInfoMessage().isNull());
}

TEST_F(LineupsTest, BoxScoreSortsOneSideByItsSelector)
{
    LineupsTabViewModel tab;
    tab.Handle(MakeEvent(20, Status::InProgress(), Sport::Basketball()));
    auto lineups = std::make_shared<EventLineups>();
    // The arguments after the id are points, assists and rebounds, chosen so that sorting by
    // points and by assists gives different orders.
    auto stats = [](int id, int points, int assists, int rebounds, bool inPlay = false) {
        auto entry = Entry(id);
        entry->Player->ShortName = u"S"_s + QString::number(id);
        entry->Statistics = std::make_shared<BasketballPlayerStatistics>();
        entry->Statistics->Points = points;
        entry->Statistics->Assists = assists;
        entry->Statistics->Rebounds = rebounds;
        entry->Statistics->InPlay = inPlay;
        return entry;
    };
    lineups->SetHome(EventLineups::PlayerList { stats(1, 10, 2, 5, true), stats(2, 20, 2, 1), stats(3, 5, 9, 0) });
    lineups->SetAway(EventLineups::PlayerList { stats(4, 1, 7, 1), stats(5, 3, 1, 1) });
    // The box score is read from the player statistics answer, not from the line-up answer used by
    // the tests above.
    data->GetEventLineupsPlayerStatisticsAsyncValue = lineups;
    WaitFor(tab.LoadLineups());

    auto names = [&](int from, int count) {
        QStringList list;
        for (int i = from; i < from + count; ++i)
            list.append(std::dynamic_pointer_cast<BasketballLineupsPlayerViewModel>(tab.Items()->At(i))->PlayerName());
        return list;
    };
    // Each side has a team row and a sort selector ahead of its players, so the home players start
    // at 2 and the away players at 7.
    ASSERT_EQ(tab.Items()->Count(), 2 + 3 + 2 + 2);
    // Points decide at first, highest on top: 20, 10, 5 for the home side and 3, 1 for the away
    // side.
    EXPECT_EQ(names(2, 3), (QStringList { u"S2"_s, u"S1"_s, u"S3"_s }));
    EXPECT_EQ(names(7, 2), (QStringList { u"S5"_s, u"S4"_s }));
    // Taken after the load, so that the later comparison shows that sorting works on the data at
    // hand and makes no new request.
    const int calls = data->Calls.size();

    tab.HomeSortSelector()->ByAssistsSelectedCommand()->Execute();
    Drain();
    // By assists S3 leads with 9. S2 and S1 have 2 each and stay in the order they had by points.
    EXPECT_EQ(names(2, 3), (QStringList { u"S3"_s, u"S2"_s, u"S1"_s }));
    // The away side must not follow the home selector: by assists S4, with 7, would come before
    // S5.
    EXPECT_EQ(names(7, 2), (QStringList { u"S5"_s, u"S4"_s }));
    EXPECT_EQ(data->Calls.size(), calls);
    auto row = std::dynamic_pointer_cast<BasketballLineupsPlayerViewModel>(tab.Items()->At(2));
    // The column sorted by is highlighted, and the points column goes back to the ordinary colour.
    EXPECT_EQ(row->AssistsForeground().Key, Constants::QorvalynxGreenCBrush().Key);
    EXPECT_EQ(row->PointsForeground().Key, Constants::QorvalynxBlack40Brush().Key);
    // S1 is now last, at index 4, and is the one entry with InPlay set, which colours the name.
    auto onCourt = std::dynamic_pointer_cast<BasketballLineupsPlayerViewModel>(tab.Items()->At(4));
    EXPECT_EQ(onCourt->PlayerNameForeground().Key, Constants::QorvalynxRed1Brush().Key);
}
