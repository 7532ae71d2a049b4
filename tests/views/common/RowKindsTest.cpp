/*
 * Checks the functions that choose a row kind for a list item, with one table of items and
 * expected kinds for each list. A test builds its items, puts them in Case entries and hands the
 * table and the function to Check, which calls the function on each item and then on a plain
 * QObject and on null. Items whose class alone settles the kind come from New; where sport,
 * status, a flag or a type matters, a fixture helper or a local lambda sets that value first. The
 * fixture's SetUp registers the sign-in client before any test body builds its items.
 */
#include "TemplateTestSupport.h"

#include "viewmodels/home/CategoryTournamentsSectionViewModel.h"
#include "viewmodels/common/CategoryViewModel.h"
#include "viewmodels/common/EmptyItemViewModel.h"
#include "viewmodels/home/Euro2016ItemViewModel.h"
#include "viewmodels/common/EventHighlightViewModel.h"
#include "viewmodels/home/GroupHeaderViewModel.h"
#include "viewmodels/common/InfoItemViewModel.h"
#include "viewmodels/rankings/LastUpdatedViewModel.h"
#include "viewmodels/home/PinnedLeaguesCategoryViewModel.h"
#include "viewmodels/home/PinnedLeaguesEmptyStateItemViewModel.h"
#include "viewmodels/common/PlayerViewModel.h"
#include "viewmodels/common/RoundInfoViewModel.h"
#include "viewmodels/common/SportViewModel.h"
#include "viewmodels/common/TeamViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"
#include "viewmodels/match/PointByPointGameViewModel.h"
#include "viewmodels/match/PointByPointSetViewModel.h"
#include "viewmodels/racing/FormulaDriverRankingHeaderViewModel.h"
#include "viewmodels/racing/FormulaDriverRankingViewModel.h"
#include "viewmodels/racing/FormulaRaceViewModel.h"
#include "viewmodels/racing/FormulaSeasonGroupHeaderItemViewModel.h"
#include "viewmodels/racing/FormulaStandingsItemViewModel.h"
#include "viewmodels/racing/FormulaTeamRankingHeaderViewModel.h"
#include "viewmodels/racing/FormulaTeamRankingViewModel.h"
#include "viewmodels/match/incidents/CardIncidentViewModel.h"
#include "viewmodels/match/incidents/GoalIncidentViewModel.h"
#include "viewmodels/match/incidents/InjuryTimeIncidentViewModel.h"
#include "viewmodels/match/incidents/PenaltyIncidentViewModel.h"
#include "viewmodels/match/incidents/PenaltyTakerIncidentViewModel.h"
#include "viewmodels/match/incidents/PeriodIncidentViewModel.h"
#include "viewmodels/match/incidents/SubstitutionIncidentViewModel.h"
#include "viewmodels/match/innings/BattingLineExtraInfoViewModel.h"
#include "viewmodels/match/innings/BattingLineHeaderViewModel.h"
#include "viewmodels/match/innings/BattingLineRowViewModel.h"
#include "viewmodels/match/innings/BowlingLineHeaderViewModel.h"
#include "viewmodels/match/innings/BowlingLineRowViewModel.h"
#include "viewmodels/match/innings/FallOfWicketHeaderViewModel.h"
#include "viewmodels/match/innings/FallOfWicketRowViewModel.h"
#include "viewmodels/match/innings/PartnershipHeaderViewModel.h"
#include "viewmodels/match/innings/PartnershipRowViewModel.h"
#include "viewmodels/competition/LeagueInfoHeaderViewModel.h"
#include "viewmodels/competition/UniqueTournamentFactViewModel.h"
#include "viewmodels/competition/UniqueTournamentInfoViewModel.h"
#include "viewmodels/match/lineups/BasketballLineupsPlayerViewModel.h"
#include "viewmodels/match/lineups/BasketballLineupsSortSelectorViewModel.h"
#include "viewmodels/match/lineups/LineupsPlayerViewModel.h"
#include "viewmodels/match/LastMatchesFilterSelectorViewModel.h"
#include "viewmodels/match/MatchesHeaderViewModel.h"
#include "viewmodels/match/NextMatchesEmptyStateItem.h"
#include "viewmodels/player/PlayerStatisticsGroupViewModel.h"
#include "viewmodels/player/PlayerStatisticsItemViewModel.h"
#include "viewmodels/rankings/CategoryRankingViewModel.h"
#include "viewmodels/rankings/FifaRankingHeaderViewModel.h"
#include "viewmodels/rankings/FifaRankingItemViewModel.h"
#include "viewmodels/rankings/RankingItemViewModel.h"
#include "viewmodels/rankings/RugbyRankingHeaderViewModel.h"
#include "viewmodels/rankings/RugbyRankingItemViewModel.h"
#include "viewmodels/rankings/UefaRankingHeaderViewModel.h"
#include "viewmodels/rankings/UefaRankingItemViewModel.h"
#include "viewmodels/competition/TournamentDescriptionViewModel.h"
#include "viewmodels/competition/TournamentTableHeaderViewModel.h"
#include "viewmodels/competition/TournamentTableInfoViewModel.h"
#include "viewmodels/competition/TournamentTableRowViewModel.h"
#include "viewmodels/match/statistics/EventStatisticsItemViewModel.h"
#include "viewmodels/team/FeaturedMatchViewModel.h"
#include "viewmodels/team/SquadPositionHeaderViewModel.h"
#include "viewmodels/competition/TopPlayerCategoryViewModel.h"
#include "viewmodels/competition/TopPlayerViewModel.h"
#include "viewmodels/racing/FormulaSessionDriverHeaderViewModel.h"
#include "viewmodels/racing/FormulaSessionDriverViewModel.h"
#include "viewmodels/shell/AccountMenuItemViewModel.h"
#include "viewmodels/shell/AppNewsMenuItemViewModel.h"
#include "viewmodels/shell/MenuItemViewModel.h"
#include "viewmodels/shell/QorvalynxNewsMenuItemViewModel.h"
#include "viewmodels/editor/FavoritesEditorCategoryHeaderViewModel.h"
#include "viewmodels/editor/FavoritesEditorSportHeaderViewModel.h"
#include "viewmodels/editor/SuggestedFavoritesEditorSportHeaderViewModel.h"
#include "viewmodels/editor/SuggestedPlayerViewModel.h"
#include "viewmodels/editor/SuggestedTeamViewModel.h"
#include "viewmodels/editor/SuggestedTournamentViewModel.h"
#include "viewmodels/home/FavoritesDateInfoHeaderViewModel.h"
#include "viewmodels/home/ItemSeparatorViewModel.h"
#include "viewmodels/news/QorvalynxNewsItemViewModel.h"
#include "viewmodels/search/SearchCategoryHeaderViewModel.h"
#include "viewmodels/search/SearchLoadMoreViewModel.h"
#include "viewmodels/search/SearchSportHeaderViewModel.h"
#include "viewmodels/settings/NotificationSettingsItemViewModel.h"
#include "views/common/RowKinds.h"
#include "platform/InMemoryCredentialStore.h"
#include "services/social/SocialMediaClient.h"

#include <QMetaEnum>

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::Tests;
using namespace Qorvalynx::ViewModels::Items;
using namespace Qorvalynx::ViewModels::Other;
using API::Model::Sport;
using API::Model::Status;

namespace Qorvalynx::Views {

namespace {

// One row of a list's table: an item and the kind its list gives it.
template <class Kind>
struct Case
{
    // Held as a QObject pointer so that one table can mix unrelated row classes. The table shares
    // ownership, which keeps the item alive while Check passes its raw pointer to the function.
    std::shared_ptr<QObject> item;
    // The enum has to be registered with Qt's meta-object system, because Check looks up the name
    // of this value through QMetaEnum, and it needs a None enumerator.
    Kind expected;
};

// Builds a row with its default constructor and returns it as a QObject, ready for a Case. No
// context, model or flag is set, so it suits rows whose kind follows from their class. Use a
// helper that sets values for the others, such as match headers or news items.
template <class T>
std::shared_ptr<QObject> New()
{
    return std::make_shared<T>();
}

// GoogleTest makes a new fixture object for each test, so SetUp runs again before each one and
// items built in one test are not shared with the next.
class RowKindsTest : public TemplateTest
{
protected:
    // The base set-up runs first, so that whatever it prepares is in place before the sign-in
    // client is built and registered.
    void SetUp() override
    {
        TemplateTest::SetUp();
        // The account entry of the side menu reads the signed-in state from the sign-in client.
        Services::SocialMediaClientFacilities facilities;
        facilities.LocalSettings = Settings;
        // A new store object is made for each test, so credentials held in one test's store are
        // not found in the next.
        facilities.CredentialStore = std::make_shared<Platform::InMemoryCredentialStore>();
        facilities.Configuration = Services::SignInConfiguration {};
        // The registration is a static call on the container and not a member of this fixture, so
        // code that gets no client passed in can still find it. It has to happen before a test
        // builds an AccountMenuItemViewModel.
        Infrastructure::IoC::RegisterSingleton<Services::SocialMediaClient>(
            std::make_shared<Services::SocialMediaClient>(nullptr, Registration, Data, nullptr, facilities));
    }

    // Wraps a match in its list row. Sport and status are the two values the event tables vary, so
    // they are the only parameters. The result is widened to QObject to fit a Case.
    std::shared_ptr<QObject> Match(const std::shared_ptr<Sport>& sport, const std::shared_ptr<Status>& status)
    {
        return Row(MakeMatch(sport, status));
    }

    // Builds a football tournament row through the factory, from a context that carries the record
    // and the sport. Id and name are the same for each call, so two results differ only in the
    // pinned flag.
    std::shared_ptr<TournamentViewModel> Tournament(bool pinned = false)
    {
        auto tournament = std::make_shared<API::Model::Tournament>();
        tournament->Id = 17;
        tournament->Name = u"Premier League"_s;
        auto row = Factory.CreateViewModel<TournamentViewModel, API::Model::Tournament>(
            std::make_shared<ViewModels::Contexts::BaseTournamentViewModelContext<API::Model::Tournament>>(tournament, Sport::Football()));
        // The flag belongs to the row and not to the record, so it can only be set once the
        // factory has made the row. GamesRowKind answers PinnedLeaguesTournament when it is true,
        // while FavoritesRowKind still answers Tournament.
        row->SetIsInPinnedLeagues(pinned);
        return row;
    }

    // Every case of the table, then an item no rule names and no item at all: None.
    template <class Kind>
    void Check(Kind (*function)(const QObject*), const std::vector<Case<Kind>>& cases)
    {
        // EXPECT is used and not ASSERT, so one wrong kind does not hide the results of the later
        // cases. The failure message reads the item's class name, so a table must not hold a null
        // item; null is tried separately below.
        for (const auto& c : cases) {
            EXPECT_EQ(function(c.item.get()), c.expected)
                << c.item->metaObject()->className() << " -> " << QMetaEnum::fromType<Kind>().valueToKey(static_cast<int>(c.expected));
        }
        // A bare QObject belongs to none of the row classes, so a function that falls back to some
        // default row fails here. The null call requires each function to test the pointer before
        // it reads anything from it.
        QObject stranger;
        EXPECT_EQ(function(&stranger), Kind::None);
        EXPECT_EQ(function(nullptr), Kind::None);
    }
};

} // namespace

// Sport is decisive for football: both football cases, in progress and postponed, give
// FootballEvent. For the other sports the status decides.
TEST_F(RowKindsTest, EventRowsTakeTheFootballRowForFootballAndBeforeOrAfterPlay)
{
    using K = EventRows::Kind;
    // Basketball shows the split: Finished gives FootballEvent and InProgress gives Event. Tennis
    // NotStarted gives FootballEvent, but Postponed gives Event, as Canceled does for ice hockey
    // and Interrupted for cricket. So a match that is merely not being played does not get the
    // football row. A tournament is no event, hence None.
    Check(&EventRowKind, std::vector<Case<K>> {
        { Match(Sport::Football(), Status::InProgress()), K::FootballEvent },
        { Match(Sport::Football(), Status::Postponed()), K::FootballEvent },
        { Match(Sport::Basketball(), Status::Finished()), K::FootballEvent },
        { Match(Sport::Basketball(), Status::InProgress()), K::Event },
        { Match(Sport::Tennis(), Status::NotStarted()), K::FootballEvent },
        { Match(Sport::Tennis(), Status::Postponed()), K::Event },
        { Match(Sport::IceHockey(), Status::Canceled()), K::Event },
        { Match(Sport::Cricket(), Status::Interrupted()), K::Event },
        { Tournament(), K::None },
    });
}

// Runs the same two matches through five lists, each with its own enum. A list that chose event
// rows by a rule of its own could disagree with the others, and one of these tables would then
// fail. K is declared anew in each block because names such as Event and Tournament occur in
// several enums.
TEST_F(RowKindsTest, EventListsHandTheirEventRowsTheEventKind)
{
    // A live tennis match stands for the general row and a live football match for the football
    // row. Both have the same status, so only the sport sets them apart. The tables below share
    // these two objects.
    const auto live = Match(Sport::Tennis(), Status::InProgress());
    const auto football = Match(Sport::Football(), Status::InProgress());
    {
        using K = GamesRows::Kind;
        // The two tournament cases are of one class and differ only in the pinned flag, so the
        // class alone cannot give the answer. The pinned category and the pinned empty state have
        // classes of their own.
        Check(&GamesRowKind, std::vector<Case<K>> {
            { live, K::Event },
            { football, K::FootballEvent },
            { Tournament(), K::Tournament },
            { Tournament(true), K::PinnedLeaguesTournament },
            { New<CategoryViewModel>(), K::Category },
            { New<PinnedLeaguesCategoryViewModel>(), K::PinnedLeaguesCategory },
            { New<PinnedLeaguesEmptyStateItemViewModel>(), K::PinnedLeaguesEmptyState },
        });
    }
    {
        using K = FavoritesRows::Kind;
        // The tournament is pinned on purpose: this list has to ignore the flag and answer plain
        // Tournament, unlike the games list above.
        Check(&FavoritesRowKind, std::vector<Case<K>> {
            { live, K::Event },
            { football, K::FootballEvent },
            { Tournament(true), K::Tournament },
            { New<Favorites::FavoritesDateInfoHeaderViewModel>(), K::DateInfoHeader },
            { New<EmptyItemViewModel>(), K::EmptyItem },
            { New<Favorites::ItemSeparatorViewModel>(), K::Separator },
        });
    }
    {
        using K = MatchesRows::Kind;
        using Matches::MatchesHeaderType;
        // The kind of a matches header depends on its type, so the type is set before the row
        // enters the table. A header made by New would only show what the default type gives.
        const auto header = [](MatchesHeaderType type) {
            auto header = std::make_shared<Matches::MatchesHeaderViewModel>();
            header->SetMatchesHeaderType(type);
            return header;
        };
        // One header class leads to two kinds here. Head2HeadMatches gives Head2HeadHeader, while
        // LastMatchesHome and NextMatchesAway both give LastNextMatches, so last or next and home
        // or away make no difference between these two cases.
        Check(&MatchesRowKind, std::vector<Case<K>> {
            { live, K::Event },
            { football, K::FootballEvent },
            { Tournament(), K::Tournament },
            { header(MatchesHeaderType::Head2HeadMatches), K::Head2HeadHeader },
            { header(MatchesHeaderType::LastMatchesHome), K::LastNextMatches },
            { header(MatchesHeaderType::NextMatchesAway), K::LastNextMatches },
            { New<Matches::LastMatchesFilterSelectorViewModel>(), K::LastMatchesFilterSelector },
            { New<Matches::NextMatchesEmptyStateItem>(), K::NextMatchesEmpty },
        });
    }
    {
        using K = LeagueMatchesRows::Kind;
        // Round info has a kind in this list. The next block passes the same class to another list
        // and expects None.
        Check(&LeagueMatchesRowKind, std::vector<Case<K>> {
            { live, K::Event },
            { football, K::FootballEvent },
            { Tournament(), K::Tournament },
            { New<RoundInfoViewModel>(), K::Round },
        });
    }
    {
        using K = TeamPlayerMatchesRows::Kind;
        // The RoundInfoViewModel case keeps this function apart from LeagueMatchesRowKind: sharing
        // one function's logic between the two lists would give a round row here and fail.
        Check(&TeamPlayerMatchesRowKind, std::vector<Case<K>> {
            { live, K::Event },
            { football, K::FootballEvent },
            { Tournament(), K::Tournament },
            { New<RoundInfoViewModel>(), K::None },
        });
    }
}

// Puts special classes and their plain counterparts in one table, so that a function which lets
// the plain class claim the special one fails. When adding a special row class, test for it before
// the more general class in the function, and add both to the table.
TEST_F(RowKindsTest, DerivedItemsTakeTheirOwnKindBeforeTheirBases)
{
    {
        using K = FavoritesEditorRows::Kind;
        using namespace FavoritesEditor;
        // Team, tournament, player and sport header each come as a pair, suggested and plain.
        // SuggestedTeamViewModel, for example, must give SuggestedTeam and not Team. The category
        // header has no suggested form in this table.
        Check(&FavoritesEditorRowKind, std::vector<Case<K>> {
            { New<SuggestedTeamViewModel>(), K::SuggestedTeam },
            { New<TeamViewModel>(), K::Team },
            { New<SuggestedTournamentViewModel>(), K::SuggestedTournament },
            { Tournament(), K::Tournament },
            { New<SuggestedPlayerViewModel>(), K::SuggestedPlayer },
            { New<PlayerViewModel>(), K::Player },
            { New<SuggestedFavoritesEditorSportHeaderViewModel>(), K::SuggestedSportHeader },
            { New<FavoritesEditorSportHeaderViewModel>(), K::SportHeader },
            { New<FavoritesEditorCategoryHeaderViewModel>(), K::CategoryHeader },
        });
    }
    {
        using K = SideMenuRows::Kind;
        // The first three entries must not end up as the plain MenuItem of the last line. New
        // passes no sign-in client to the account entry, which is why SetUp has to register one
        // beforehand.
        Check(&SideMenuRowKind, std::vector<Case<K>> {
            { New<ViewModels::Menu::AppNewsMenuItemViewModel>(), K::AppNewsMenuItem },
            { New<ViewModels::Menu::QorvalynxNewsMenuItemViewModel>(), K::QorvalynxNewsMenuItem },
            { New<ViewModels::Menu::AccountMenuItemViewModel>(), K::AccountMenuItem },
            { New<ViewModels::Menu::MenuItemViewModel>(), K::MenuItem },
        });
    }
    {
        // The standings' info line is an info line.
        using K = StandingsRows::Kind;
        // Two different classes share the InfoItem kind here, so a kind does not tell which class
        // the row's item has. The other three classes each have a kind of their own.
        Check(&StandingsRowKind, std::vector<Case<K>> {
            { New<Standings::TournamentTableRowViewModel>(), K::TableRow },
            { New<Standings::TournamentTableHeaderViewModel>(), K::TableHeader },
            { New<Standings::TournamentDescriptionViewModel>(), K::TableDescription },
            { New<Standings::TournamentTableInfoViewModel>(), K::InfoItem },
            { New<InfoItemViewModel>(), K::InfoItem },
        });
    }
}

TEST_F(RowKindsTest, TheSearchListTellsRowsByTheirExactClass)
{
    // Search rows are reused only among rows of one kind: a suggestion is no team there.
    using K = SearchRows::Kind;
    // The last case is the telling one. The favorites editor gives SuggestedTeamViewModel the kind
    // SuggestedTeam, but this list must answer None and must not fall back to Team. Replacing an
    // exact class comparison with a cast that accepts derived classes could break this.
    Check(&SearchRowKind, std::vector<Case<K>> {
        { New<TeamViewModel>(), K::Team },
        { Tournament(), K::Tournament },
        { New<PlayerViewModel>(), K::Player },
        { New<Search::SearchCategoryHeaderViewModel>(), K::CategoryHeader },
        { New<Search::SearchSportHeaderViewModel>(), K::SportHeader },
        { New<Search::SearchLoadMoreViewModel>(), K::MoreItems },
        { New<FavoritesEditor::SuggestedTeamViewModel>(), K::None },
    });
}

// An incident's kind can depend on three things: its class, the sport in its model, and whether it
// belongs to the home or the away side. The table varies them one at a time where it can.
TEST_F(RowKindsTest, IncidentsTakeTheirSidesRowAndBasketballItsOwn)
{
    using K = DetailsRows::Kind;
    // Takes any incident class, gives it a model with the sport, sets the side where the class
    // supports it, and returns it as a QObject. The pointer is passed by value, but it still
    // refers to the caller's object.
    const auto incident = [](auto item, const std::shared_ptr<Sport>& sport, bool home, bool away) {
        auto model = std::make_shared<API::Model::Incident>();
        model->Sport = sport;
        item->SetModel(model);
        // Checked at compile time for each incident class. A class without SetIsHomeIncident skips
        // the block, and the two flags are then unused. Only the home setter is tested for, so a
        // class that has it must also have SetIsAwayIncident or the lambda will not compile.
        if constexpr (requires { item->SetIsHomeIncident(home); }) {
            item->SetIsHomeIncident(home);
            item->SetIsAwayIncident(away);
        }
        return std::shared_ptr<QObject>(item);
    };
    const auto football = Sport::Football();
    const auto basketball = Sport::Basketball();
    // A home goal gives HomeGoal in football and BasketballHomeGoal in basketball. With neither
    // side set, a goal, a card or a penalty taker gives None, so the function must not treat "not
    // home" as away. Periods depend on the sport but need no side, and injury time has its kind
    // with both flags false. The two point-by-point rows are built without a model.
    Check(&DetailsRowKind, std::vector<Case<K>> {
        { incident(std::make_shared<GoalIncidentViewModel>(), football, true, false), K::HomeGoal },
        { incident(std::make_shared<GoalIncidentViewModel>(), football, false, true), K::AwayGoal },
        { incident(std::make_shared<GoalIncidentViewModel>(), basketball, true, false), K::BasketballHomeGoal },
        { incident(std::make_shared<GoalIncidentViewModel>(), basketball, false, true), K::BasketballAwayGoal },
        { incident(std::make_shared<GoalIncidentViewModel>(), football, false, false), K::None },
        { incident(std::make_shared<SubstitutionIncidentViewModel>(), football, true, false), K::HomeSubstitution },
        { incident(std::make_shared<SubstitutionIncidentViewModel>(), football, false, true), K::AwaySubstitution },
        { incident(std::make_shared<CardIncidentViewModel>(), football, true, false), K::HomeCard },
        { incident(std::make_shared<CardIncidentViewModel>(), football, false, true), K::AwayCard },
        { incident(std::make_shared<CardIncidentViewModel>(), football, false, false), K::None },
        { incident(std::make_shared<InjuryTimeIncidentViewModel>(), football, false, false), K::InjuryTime },
        { incident(std::make_shared<PeriodIncidentViewModel>(), football, false, false), K::Period },
        { incident(std::make_shared<PeriodIncidentViewModel>(), basketball, false, false), K::BasketballPeriod },
        { incident(std::make_shared<PenaltyIncidentViewModel>(), football, true, false), K::HomePenalty },
        { incident(std::make_shared<PenaltyIncidentViewModel>(), football, false, true), K::AwayPenalty },
        { incident(std::make_shared<PenaltyTakerIncidentViewModel>(), football, true, false), K::HomePenaltyTaker },
        { incident(std::make_shared<PenaltyTakerIncidentViewModel>(), football, false, true), K::AwayPenaltyTaker },
        { incident(std::make_shared<PenaltyTakerIncidentViewModel>(), football, false, false), K::None },
        { New<PointByPointSetViewModel>(), K::PointByPointSet },
        { New<PointByPointGameViewModel>(), K::PointByPointGame },
    });
}

// Here one class covers several kinds, and a value stored in the row picks among them. Each lambda
// sets that value, so the cases differ in nothing else.
TEST_F(RowKindsTest, RowsWhoseKindDependsOnAValue)
{
    {
        // The session's type comes with the row's context, as the results tab builds the rows.
        using K = FormulaRaceResultsRows::Kind;
        using HeaderType = FormulaSessionDriverHeaderViewModel::FormulaSessionDriverHeaderType;
        using DriverType = FormulaSessionDriverViewModel::FormulaSessionDriverType;
        // The type goes into the context before the factory creates the row, because the row gets
        // it from there and no setter is called afterwards. Only the value is passed, without a
        // property name, so its enum must be the header's own and not the driver's.
        const auto header = [this](HeaderType type) {
            auto context = std::make_shared<ViewModels::ViewModelContext>();
            context->WithPropertyOfType(type);
            return std::shared_ptr<QObject>(Factory.CreateViewModel<FormulaSessionDriverHeaderViewModel>(context));
        };
        // A driver row also needs a result model, which its context wraps. The rank is 1 for each
        // driver, so only the session type can change the kind.
        const auto driver = [this](DriverType type) {
            auto result = std::make_shared<API::Model::FormulaSessionDriver>();
            result->Rank = 1;
            auto context = std::make_shared<ViewModels::ModelWrapperContext<API::Model::FormulaSessionDriver>>(result);
            context->WithPropertyOfType(type);
            return std::shared_ptr<QObject>(Build<FormulaSessionDriverViewModel>(context));
        };
        // The value 3 is cast to the enum to get a type other than the three named in the table.
        // It has to give None for headers and drivers alike, so the last named type must not serve
        // as a catch-all branch.
        Check(&FormulaRaceResultsRowKind, std::vector<Case<K>> {
            { header(HeaderType::Practice), K::PracticeHeader },
            { header(HeaderType::Qualifications), K::QualificationsHeader },
            { header(HeaderType::Race), K::RaceHeader },
            { header(static_cast<HeaderType>(3)), K::None },
            { driver(DriverType::Practice), K::PracticeItem },
            { driver(DriverType::Qualification), K::QualificationsItem },
            { driver(DriverType::Race), K::RaceItem },
            { driver(static_cast<DriverType>(3)), K::None },
        });
    }
    {
        using K = NewsRows::Kind;
        // The size flag is the only difference between the two news items; both are of the same
        // class.
        const auto news = [](bool large) {
            auto item = std::make_shared<News::QorvalynxNewsItemViewModel>();
            item->SetIsLarge(large);
            return std::shared_ptr<QObject>(item);
        };
        Check(&NewsRowKind, std::vector<Case<K>> { { news(true), K::LargeItem }, { news(false), K::SmallItem } });
    }
}

// In these lists the class alone decides, so nearly all items come from New with no values set. A
// class may appear in several lists, and what it maps to is settled by each list separately.
TEST_F(RowKindsTest, ListsOfOneClassPerKind)
{
    {
        using K = LeaguesRows::Kind;
        Check(&LeaguesRowKind, std::vector<Case<K>> {
            { Tournament(), K::Tournament },
            { New<CategoryViewModel>(), K::Category },
            { New<CategoryTournamentsSectionViewModel>(), K::SectionTitle },
            { New<GroupHeaderViewModel>(), K::GroupHeader },
            { New<RankingItemViewModel>(), K::RankingItem },
            { New<Euro2016ItemViewModel>(), K::Euro2016Item },
        });
    }
    {
        using K = LeagueDetailsRows::Kind;
        // Tournament() is used in place of New because the helper builds the row through the
        // factory with a record and a sport; its pinned flag is false here.
        Check(&LeagueDetailsRowKind, std::vector<Case<K>> {
            { New<LeagueDetails::LeagueInfoHeaderViewModel>(), K::InfoHeader },
            { New<EventHighlightViewModel>(), K::MediaItem },
            { New<TeamDetails::FeaturedMatchViewModel>(), K::FeaturedMatch },
            { New<TeamViewModel>(), K::Team },
            { Tournament(), K::Tournament },
            { New<LeagueDetails::UniqueTournamentFactViewModel>(), K::Fact },
            { New<LeagueDetails::UniqueTournamentInfoViewModel>(), K::Info },
        });
    }
    {
        using K = LeagueTopStatsRows::Kind;
        Check(&LeagueTopStatsRowKind, std::vector<Case<K>> {
            { New<TopStats::TopPlayerCategoryViewModel>(), K::TopPlayerHeader },
            { New<TopStats::TopPlayerViewModel>(), K::TopPlayer },
        });
    }
    {
        using K = SquadRows::Kind;
        Check(&SquadRowKind, std::vector<Case<K>> {
            { New<PlayerViewModel>(), K::Player },
            { New<TeamDetails::SquadPositionHeaderViewModel>(), K::Header },
        });
    }
    {
        using K = PlayerStatisticsRows::Kind;
        // PlayerStatisticsItemViewModel appears in this table and in the next. Both kinds are
        // called StatisticItem, but they belong to different enums and so are separate values.
        Check(&PlayerStatisticsRowKind, std::vector<Case<K>> {
            { New<PlayerStatisticsGroupViewModel>(), K::StatisticsGroup },
            { New<PlayerStatisticsItemViewModel>(), K::StatisticItem },
        });
    }
    {
        using K = EventPlayerStatisticsRows::Kind;
        // The separator class is the one the favorites list uses, so a change to that class
        // affects both lists.
        Check(&EventPlayerStatisticsRowKind, std::vector<Case<K>> {
            { New<Favorites::ItemSeparatorViewModel>(), K::Separator },
            { New<PlayerStatisticsItemViewModel>(), K::StatisticItem },
        });
    }
    {
        using K = StatisticsRows::Kind;
        // An EmptyItemViewModel is a Header in this list, while the favorites list gives the same
        // class EmptyItem. The meaning of an empty item therefore depends on the list that shows
        // it.
        Check(&StatisticsRowKind, std::vector<Case<K>> {
            { New<EventStatisticsItemViewModel>(), K::Item },
            { New<EmptyItemViewModel>(), K::Header },
        });
    }
    {
        using K = LineupsRows::Kind;
        // Basketball players have their own class and kind, so the sport need not be set. The
        // basketball case must not give the plain Player kind.
        Check(&LineupsRowKind, std::vector<Case<K>> {
            { New<TeamViewModel>(), K::Team },
            { New<LineupsPlayerViewModel>(), K::Player },
            { New<BasketballLineupsPlayerViewModel>(), K::BasketballPlayer },
            { New<BasketballLineupsSortSelectorViewModel>(), K::BasketballSortSelector },
        });
    }
    {
        using K = InningsRows::Kind;
        // Nine classes map to nine kinds: a header and a row for batting, bowling, fall of wicket
        // and partnership, plus the extra info line of batting. Header and row must not be
        // swapped, as each has its own kind.
        Check(&InningsRowKind, std::vector<Case<K>> {
            { New<BattingLineHeaderViewModel>(), K::BattingLineHeader },
            { New<BattingLineRowViewModel>(), K::BattingLineRow },
            { New<BattingLineExtraInfoViewModel>(), K::BattingLineExtraInfo },
            { New<BowlingLineHeaderViewModel>(), K::BowlingLineHeader },
            { New<BowlingLineRowViewModel>(), K::BowlingLineRow },
            { New<FallOfWicketHeaderViewModel>(), K::FallOfWicketHeader },
            { New<FallOfWicketRowViewModel>(), K::FallOfWicketRow },
            { New<PartnershipHeaderViewModel>(), K::PartnershipHeader },
            { New<PartnershipRowViewModel>(), K::PartnershipRow },
        });
    }
    {
        using K = FootballRankingsRows::Kind;
        // FIFA and UEFA rows have separate kinds for both items and headers, so neither pair may
        // be folded into a common ranking kind.
        Check(&FootballRankingsRowKind, std::vector<Case<K>> {
            { New<FifaRankingItemViewModel>(), K::FifaRankingItem },
            { New<UefaRankingItemViewModel>(), K::UefaRankingItem },
            { New<FifaRankingHeaderViewModel>(), K::FifaRankingHeader },
            { New<UefaRankingHeaderViewModel>(), K::UefaRankingHeader },
            { New<InfoItemViewModel>(), K::InfoItem },
            { New<LastUpdatedViewModel>(), K::LastUpdated },
        });
    }
    {
        using K = RugbyRankingsRows::Kind;
        // Info and last-updated rows use the same classes as in the football and tennis rankings,
        // but each list returns them from its own enum. Changing one of these classes touches
        // three lists.
        Check(&RugbyRankingsRowKind, std::vector<Case<K>> {
            { New<RugbyRankingHeaderViewModel>(), K::RankingHeader },
            { New<RugbyRankingItemViewModel>(), K::RankingItem },
            { New<InfoItemViewModel>(), K::InfoItem },
            { New<LastUpdatedViewModel>(), K::LastUpdated },
        });
    }
    {
        using K = TennisRankingsRows::Kind;
        // The ranking item of this list is a CategoryRankingViewModel. RankingItem exists in other
        // enums too, where other classes lead to it, so check the list before reusing the name.
        Check(&TennisRankingsRowKind, std::vector<Case<K>> {
            { New<CategoryRankingViewModel>(), K::RankingItem },
            { New<InfoItemViewModel>(), K::InfoItem },
            { New<LastUpdatedViewModel>(), K::LastUpdated },
        });
    }
    {
        using K = FormulaSeasonStandingsRows::Kind;
        // Driver and team standings can share one list, so their headers and rows are told apart
        // by four separate classes.
        Check(&FormulaSeasonStandingsRowKind, std::vector<Case<K>> {
            { New<FormulaDriverRankingHeaderViewModel>(), K::DriverRankingHeader },
            { New<FormulaDriverRankingViewModel>(), K::DriverRankingRow },
            { New<FormulaTeamRankingHeaderViewModel>(), K::TeamRankingHeader },
            { New<FormulaTeamRankingViewModel>(), K::TeamRankingRow },
        });
    }
    {
        using K = FormulaSeasonRows::Kind;
        // Kind and class names do not match here: a race row gives CircuitItem and a standings row
        // gives RankingItem. Go by this table and not by similar names when changing the function.
        Check(&FormulaSeasonRowKind, std::vector<Case<K>> {
            { New<FormulaRaceViewModel>(), K::CircuitItem },
            { New<FormulaStandingsItemViewModel>(), K::RankingItem },
            { New<FormulaSeasonGroupHeaderItemViewModel>(), K::GroupHeader },
        });
    }
    {
        using K = NotificationsRows::Kind;
        // The sport row serves as the header of a group in this list, so a SportViewModel gives
        // SportHeader; the settings below it have a class of their own.
        Check(&NotificationsRowKind, std::vector<Case<K>> {
            { New<SportViewModel>(), K::SportHeader },
            { New<NotificationSettings::NotificationSettingsItemViewModel>(), K::SettingItem },
        });
    }
}

} // namespace Qorvalynx::Views

