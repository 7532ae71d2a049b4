/*
 * Tests the items that show a Formula race weekend, a session result and a season standing. Each
 * test builds records, wraps them in a context and lets the real factory create the view model.
 * For a race the context also carries the screen it is shown on, and for a result row the session
 * type; the same record is shown differently depending on that value. Tests that change a record
 * build a new item afterwards and check that one.
 */
#include "FormulaRecords.h"
#include "viewmodels/common/PlayerRankingRacingTestSupport.h"

#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/mvvm/BasePageViewModel.h"
#include "foundation/resources/Constants.h"
#include "viewmodels/racing/FormulaDriverRankingViewModel.h"
#include "viewmodels/racing/FormulaTeamRankingViewModel.h"
#include "viewmodels/racing/FormulaInfoItemViewModel.h"
#include "viewmodels/racing/FormulaInfoViewModel.h"
#include "viewmodels/racing/FormulaRaceViewModel.h"
#include "viewmodels/racing/FormulaScheduleViewModel.h"
#include "viewmodels/racing/FormulaSessionDriverHeaderViewModel.h"
#include "viewmodels/racing/FormulaSessionDriverViewModel.h"
#include "viewmodels/racing/FormulaStandingsItemViewModel.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx::ViewModels;
using namespace Qorvalynx::ViewModels::Items;
using Qorvalynx::ViewModels::Contexts::ApplicationContext;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Infrastructure::IViewModelFactory;
using Qorvalynx::Resources::Constants;

namespace PlayerRankingRacingTests {

// Offers one builder per kind of item. Both attach the deciding enum value to the context before
// creation, because the factory receives nothing but the context.
class FormulaItemsTest : public ViewModelFixture
{
protected:
    // The screen decides how much of the race is filled in and how its status is worded. The
    // record is shared, not copied, so a test can alter it and call this again for an item in the
    // new state.
    std::shared_ptr<FormulaRaceViewModel> MakeRace(const std::shared_ptr<FormulaRace>& race, ApplicationContext screen)
    {
        auto context = std::make_shared<ModelWrapperContext<FormulaRace>>(race);
        context->WithPropertyOfType(screen);
        return IoC::Resolve<IViewModelFactory>()->CreateViewModel<FormulaRaceViewModel>(context);
    }

    // The session type affects the position text, the form of the driver's name and whether the
    // row can be selected.
    std::shared_ptr<FormulaSessionDriverViewModel> MakeRow(const std::shared_ptr<FormulaSessionDriver>& result,
                                                           FormulaSessionDriverViewModel::FormulaSessionDriverType type)
    {
        auto context = std::make_shared<ModelWrapperContext<FormulaSessionDriver>>(result);
        context->WithPropertyOfType(type);
        return IoC::Resolve<IViewModelFactory>()->CreateViewModel<FormulaSessionDriverViewModel>(context);
    }
};

// The name must match exactly, including case: "Monaco GP" has its own colour, while "monaco gp",
// "Monaco Grand Prix" and a null name all fall back to #CED4DA.
TEST_F(FormulaItemsTest, HeaderColourComesFromTheExactRaceNameElseTheDefault)
{
    const std::pair<QString, QString> cases[] = {
        { u"Monaco GP"_s, u"#6191c1"_s },
        { u"USA GP"_s, u"#698abb"_s },
        { u"Monaco Grand Prix"_s, u"#CED4DA"_s },
        { u"monaco gp"_s, u"#CED4DA"_s },
        { QString(), u"#CED4DA"_s },
    };
    for (const auto& [name, colour] : cases) {
        auto race = Weekend(Status::Finished());
        race->Name = name;
        auto item = MakeRace(race, ApplicationContext::FormulaSeason);
        EXPECT_EQ(item->RaceHeaderImageBackgroundBrush().Color, QColor(colour)) << name.toStdString();
    }
}

// Within one month the name appears once, after both days: "28 - 30 May". Across months each day
// carries its own: "30 Jun - 2 Jul". Days have no leading zero.
TEST_F(FormulaItemsTest, DatePeriodNamesTheMonthOnceWithinAMonthAndTwiceAcrossMonths)
{
    auto race = Weekend(Status::Finished());
    race->StartDateTimestamp = LocalTimestamp(2017, 5, 28);
    race->EndDateTimestamp = LocalTimestamp(2017, 5, 30);
    EXPECT_EQ(MakeRace(race, ApplicationContext::FormulaSeason)->RaceDatePeriod(), u"28 - 30 May"_s);

    race->StartDateTimestamp = LocalTimestamp(2017, 6, 30);
    race->EndDateTimestamp = LocalTimestamp(2017, 7, 2);
    EXPECT_EQ(MakeRace(race, ApplicationContext::FormulaSeason)->RaceDatePeriod(), u"30 Jun - 2 Jul"_s);
}

// On the season screen the item fills name, flag, header image and winner and then stops. The
// record has five drivers, yet the top drivers, schedule, info and current session stay null, so
// code that shows season rows must not count on them.
TEST_F(FormulaItemsTest, SeasonRowsStopAfterTheHeaderFields)
{
    auto race = Weekend(Status::Finished(), 5);
    race->Winner = u"Driver 1"_s;
    race->City = u"Monte Carlo"_s;
    auto item = MakeRace(race, ApplicationContext::FormulaSeason);

    EXPECT_EQ(item->Name(), u"Monaco GP"_s);
    EXPECT_EQ(item->FlagUri(), u"ms-appx:///Assets/Images/Flags/monaco.png"_s);
    EXPECT_EQ(item->RaceHeaderImageUri(), u"https://fake.test/mobile/v4/formula/race/77/header-image"_s);
    EXPECT_EQ(item->WinnerVisibility(), Visibility::Visible);
    EXPECT_TRUE(item->CircuitName().isNull());
    EXPECT_TRUE(item->WeatherImageUri().isNull());
    EXPECT_TRUE(item->CurrentStatus().isNull());
    EXPECT_EQ(item->TopDrivers(), nullptr);
    EXPECT_EQ(item->Schedule(), nullptr);
    EXPECT_EQ(item->Info(), nullptr);
    EXPECT_EQ(item->CurrentSession(), nullptr);
}

TEST_F(FormulaItemsTest, CurrentSessionIsTheFirstNotFinishedAndItsStatusDependsOnTheScreen)
{
    auto race = Weekend(Status::NotStarted());
    // With the three practices finished, the first session in weekend order that is not finished
    // is Qualifying 1. The item must expose that very session object.
    race->Practice1->Status = race->Practice2->Status = race->Practice3->Status = Status::Finished();

    auto home = MakeRace(race, ApplicationContext::FormulaRace);
    EXPECT_EQ(home->CurrentSession(), race->Qualifying1);
    EXPECT_EQ(home->DetailsStatus(), u"Qualifying 1"_s);
    EXPECT_EQ(home->CurrentStatus(), u"Qualifying 1"_s);
    EXPECT_EQ(home->StatusForegroundBrush().Key, Constants::QorvalynxBlack80Brush().Key);

    // Once the session runs, the home screen appends "in progress" to its name and turns the
    // status red. The details screen shows the session name separately, so its status is just "In
    // progress".
    race->Qualifying1->Status = Status::InProgress();
    home = MakeRace(race, ApplicationContext::FormulaRace);
    EXPECT_EQ(home->CurrentStatus(), u"Qualifying 1 in progress"_s);
    EXPECT_EQ(home->StatusForegroundBrush().Key, Constants::QorvalynxRed1Brush().Key);

    auto details = MakeRace(race, ApplicationContext::FormulaRaceDetails);
    EXPECT_EQ(details->CurrentStatus(), u"In progress"_s);
    EXPECT_EQ(details->DetailsStatus(), u"Qualifying 1"_s);
}

// With no unfinished session left, the weekend falls back to the race and reads "Completed".
TEST_F(FormulaItemsTest, CompletedWeekendShowsTheRaceAndItsTopThreeOnlyWithThreeDrivers)
{
    auto item = MakeRace(Weekend(Status::Finished(), 5), ApplicationContext::FormulaRace);
    EXPECT_EQ(item->DetailsStatus(), u"Race"_s);
    EXPECT_EQ(item->CurrentStatus(), u"Completed"_s);
    ASSERT_NE(item->TopDrivers(), nullptr);
    // Four items are the header plus the first three drivers, so index 3 is the third driver
    // although five took part. With only two drivers the list is null, not shortened.
    ASSERT_EQ(item->TopDrivers()->Count(), 4);
    EXPECT_NE(dynamic_cast<FormulaSessionDriverHeaderViewModel*>(item->TopDrivers()->At(0).get()), nullptr);
    EXPECT_EQ(static_cast<FormulaSessionDriverViewModel*>(item->TopDrivers()->At(3).get())->DriverName(), u"Driver 3"_s);

    EXPECT_EQ(MakeRace(Weekend(Status::Finished(), 2), ApplicationContext::FormulaRace)->TopDrivers(), nullptr);
}

TEST_F(FormulaItemsTest, RaceInProgressColoursStatusAndEveryRaceTime)
{
    auto race = Weekend(Status::Finished(), 3);
    race->Race->Status = Status::InProgress();
    auto item = MakeRace(race, ApplicationContext::FormulaRace);
    EXPECT_EQ(item->StatusForegroundBrush().Key, Constants::QorvalynxRed1Brush().Key);
    ASSERT_NE(item->TopDrivers(), nullptr);
    // Starts at 1 because index 0 is the header, for which the static_cast to a driver row would
    // be invalid. Only the time is red; the rest of the row stays black.
    for (int i = 1; i < item->TopDrivers()->Count(); ++i) {
        auto* row = static_cast<FormulaSessionDriverViewModel*>(item->TopDrivers()->At(i).get());
        EXPECT_EQ(row->TimeForegroundBrush().Key, Constants::QorvalynxRed1Brush().Key);
        EXPECT_EQ(row->ForegroundBrush().Key, Constants::QorvalynxBlackBrush().Key);
    }
}

// The icon of the current session, here Practice 1, is tried first, then the one of the race
// weekend. An icon without an image counts as missing, so "unknown" leads on to "sunny"; when both
// are unknown the address is null.
TEST_F(FormulaItemsTest, UnknownWeatherFallsBackToTheRaceAndThenToNone)
{
    auto race = Weekend(Status::NotStarted());
    race->Practice1->Weather = std::make_shared<FormulaWeather>();
    race->Practice1->Weather->Icon = u"unknown"_s;
    race->Weather = std::make_shared<FormulaWeather>();
    race->Weather->Icon = u"sunny"_s;
    EXPECT_EQ(MakeRace(race, ApplicationContext::FormulaRace)->WeatherImageUri(), u"ms-appx:///Assets/Images/Weather/sunny.png"_s);

    race->Weather->Icon = u"unknown"_s;
    EXPECT_TRUE(MakeRace(race, ApplicationContext::FormulaRace)->WeatherImageUri().isNull());
}

TEST_F(FormulaItemsTest, StartTodayShowsTheTodayTextAndTheTimeOnTheDaysClock)
{
    // Takes the day from the fixture's clock rather than the system's, so "today" is the same day
    // for the test and for the view model.
    const QDate today = clock->Now().date();
    auto race = Weekend(Status::NotStarted());
    race->Practice1->DateTimestamp = QDateTime(today, QTime(14, 5)).toSecsSinceEpoch();
    EXPECT_EQ(MakeRace(race, ApplicationContext::FormulaRace)->RaceStartDateTime(), u"Today, 14:05"_s);
    EXPECT_EQ(FormulaScheduleViewModel::GetDateStringFromTimestamp(race->Practice1->DateTimestamp), u"Today, 14:05"_s);
    // "Tomorrow" goes by calendar date, not by elapsed hours: 00:30 on the next day is only 10
    // hours 25 minutes after today's 14:05 session, yet it reads "Tomorrow". Other dates show day
    // and month without a year.
    EXPECT_EQ(FormulaScheduleViewModel::GetDateStringFromTimestamp(QDateTime(today.addDays(1), QTime(0, 30)).toSecsSinceEpoch()),
              u"Tomorrow, 00:30"_s);
    EXPECT_EQ(FormulaScheduleViewModel::GetDateStringFromTimestamp(LocalTimestamp(2017, 5, 28, 15, 0)), u"28 May, 15:00"_s);
}

TEST_F(FormulaItemsTest, ScheduleAndFactsHoldOnlyWhatTheRaceHas)
{
    auto race = Weekend(Status::NotStarted());
    // Leaves the race as the only session, so the schedule has one entry. Laps and circuit length
    // give two facts, the length second and with " km" added.
    race->Practice1 = race->Practice2 = race->Practice3 = race->Qualifying1 = race->Qualifying2 = race->Qualifying3 = nullptr;
    race->Laps = 78;
    race->CircuitLength = u"3.337"_s;
    auto item = MakeRace(race, ApplicationContext::FormulaRaceDetails);
    ASSERT_NE(item->Schedule(), nullptr);
    ASSERT_EQ(item->Schedule()->Items()->Count(), 1);
    ASSERT_NE(item->Info(), nullptr);
    ASSERT_EQ(item->Info()->Items()->Count(), 2);
    auto* length = static_cast<FormulaInfoItemViewModel*>(item->Info()->Items()->At(1).get());
    EXPECT_EQ(length->ItemValue(), u"3.337 km"_s);

    // With no session and no fact left, schedule and info become null rather than empty lists.
    // Zero laps and a null length both count as not present.
    race->Race = nullptr;
    race->Laps = 0;
    race->CircuitLength = QString();
    item = MakeRace(race, ApplicationContext::FormulaRaceDetails);
    EXPECT_EQ(item->Schedule(), nullptr);
    EXPECT_EQ(item->Info(), nullptr);
}

TEST_F(FormulaItemsTest, RowsWithoutRankOrRetiredShowTheRetiredTextDimmed)
{
    using Type = FormulaSessionDriverViewModel::FormulaSessionDriverType;
    struct Case
    {
        std::optional<int> rank;
        QString time;
        Type type;
        QString position;
    };
    // A missing rank gives "Ret" in a race and in qualifying alike, even with a time. The time
    // text "Retired" overrides rank 3 in practice and in the race, but in qualifying the rank
    // stays "3". The dimmed colour follows the position text.
    const Case cases[] = {
        { 3, u"1:20.1"_s, Type::Practice, u"3"_s },
        { 3, u"Retired"_s, Type::Practice, u"Ret"_s },
        { 3, u"Retired"_s, Type::Race, u"Ret"_s },
        { std::nullopt, u"1:20.1"_s, Type::Race, u"Ret"_s },
        { 3, u"Retired"_s, Type::Qualification, u"3"_s },
        { std::nullopt, u"1:20.1"_s, Type::Qualification, u"Ret"_s },
    };
    for (const auto& c : cases) {
        auto row = MakeRow(DriverResult(7, 8, c.rank, c.time), c.type);
        EXPECT_EQ(row->Position(), c.position);
        EXPECT_EQ(row->ForegroundBrush().Key,
                  c.position == u"Ret"_s ? Constants::QorvalynxBlack80Brush().Key : Constants::QorvalynxBlackBrush().Key);
        // The other colours read back the row's colour until they have their own.
        EXPECT_EQ(row->Q2ForegroundBrush(), row->ForegroundBrush());
    }
    // A race row has room for the full name, while a practice row uses the short one, "D7". Of the
    // race and qualifying rows only the qualifying row can be selected.
    EXPECT_EQ(MakeRow(DriverResult(7, 8, 1), Type::Race)->DriverName(), u"Driver 7"_s);
    EXPECT_EQ(MakeRow(DriverResult(7, 8, 1), Type::Practice)->DriverName(), u"D7"_s);
    EXPECT_FALSE(MakeRow(DriverResult(7, 8, 1), Type::Race)->CanSelect());
    EXPECT_TRUE(MakeRow(DriverResult(7, 8, 1), Type::Qualification)->CanSelect());
}

// One context feeds both the driver row and the team row, so each picks its own part of the same
// standing. Zero wins become "-", while position and points are plain numbers.
TEST_F(FormulaItemsTest, StandingsRowsShowDashForNoWinsAndTheTeamLogo)
{
    auto context = std::make_shared<ModelWrapperContext<FormulaRanking>>(Standing(2, 44, 9, 118, 0));
    auto driver = IoC::Resolve<IViewModelFactory>()->CreateViewModel<FormulaDriverRankingViewModel>(context);
    EXPECT_EQ(driver->Pos(), u"2"_s);
    EXPECT_EQ(driver->Wins(), u"-"_s);
    EXPECT_EQ(driver->Pts(), u"118"_s);
    EXPECT_EQ(driver->DriverFlagUri(), u"ms-appx:///Assets/Images/Flags/germany.png"_s);

    auto team = IoC::Resolve<IViewModelFactory>()->CreateViewModel<FormulaTeamRankingViewModel>(context);
    EXPECT_EQ(team->TeamLogoUri(), u"https://fake.test/mobile/v4/formula/team/9/image"_s);
    EXPECT_EQ(team->TeamName(), u"Team 9"_s);
}

TEST_F(FormulaItemsTest, SelectingARaceOpensTheRacePageWithTheItem)
{
    auto item = MakeRace(Weekend(Status::Finished()), ApplicationContext::FormulaSeason);
    item->OnSelectedCommand()->Execute();
    ASSERT_EQ(navigation->Requests.size(), 1);
    EXPECT_EQ(navigation->Requests[0].ViewModel, u"Qorvalynx::ViewModels::Pages::FormulaRaceDetailsPageViewModel"_s);
    // The parameter is unpacked step by step: the subject must be present and must hold exactly a
    // shared pointer to a race item. The last check compares addresses, so the page gets the
    // selected item itself and not a new one for the same race.
    const auto parameter = navigation->Requests[0].Parameter.value<BasePageViewModel::NavigationParameter>();
    ASSERT_TRUE(parameter.Subject.has_value());
    const auto* subject = parameter.Subject->As<std::shared_ptr<FormulaRaceViewModel>>();
    ASSERT_NE(subject, nullptr);
    EXPECT_EQ(subject->get(), item.get());
}

} // namespace PlayerRankingRacingTests
