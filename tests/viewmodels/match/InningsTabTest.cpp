/*
 * Checks how cricket innings become scorecard rows, and how the innings tab picks, keeps and
 * shares them. The row tests build models by hand with fixed figures, wrap them in a context, let
 * the view model factory make the view model and then read its texts and visibilities. The loading
 * test instead puts an answer in the fixture's data object, hands the tab an event and waits for
 * the load before it looks at the items. The event has to come first, because its id is what the
 * request carries.
 */
#include "EventTabsFixture.h"

#include "api/model/CricketBatsman.h"
#include "api/model/CricketBowler.h"
#include "api/model/CricketCatcher.h"
#include "api/model/CricketInning.h"
#include "api/model/CricketPartnership.h"
#include "api/model/CricketPlayer.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "viewmodels/match/innings/CricketInningViewModel.h"
#include "viewmodels/match/innings/BattingLineHeaderViewModel.h"
#include "viewmodels/match/innings/BowlingLineHeaderViewModel.h"
#include "viewmodels/match/innings/FallOfWicketHeaderViewModel.h"
#include "viewmodels/match/innings/BattingLineRowViewModel.h"
#include "viewmodels/match/innings/BattingLineExtraInfoViewModel.h"
#include "viewmodels/match/innings/BowlingLineRowViewModel.h"
#include "viewmodels/match/innings/FallOfWicketRowViewModel.h"
#include "localization/Strings.h"
#include "viewmodels/match/InningsTabViewModel.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API::Model;
using namespace Qorvalynx::ViewModels;
using namespace Qorvalynx::ViewModels::Items;
using Qorvalynx::Async::WaitFor;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Infrastructure::IViewModelFactory;
using Qorvalynx::ViewModels::Tabs::InningsTabViewModel;

namespace {

// Bowler and catcher are filled in whatever the wicket type is, so a blank text in a row must come
// from the type and not from absent data. The fixed 57 runs off 40 balls are what the strike rate
// test relies on. Without fowOver the batsman has no fall of wicket.
std::shared_ptr<CricketBatsman> Batsman(int id, const QString& name, int wicketType, std::optional<double> fowOver = {})
{
    auto batsman = std::make_shared<CricketBatsman>();
    batsman->Id = id;
    batsman->Name = name;
    batsman->Score = 57;
    batsman->Balls = 40;
    batsman->WicketTypeId = wicketType;
    batsman->WicketTypeName = u"dismissal"_s;
    batsman->FowOver = fowOver;
    batsman->WicketBowler = std::make_shared<CricketBowler>();
    batsman->WicketBowler->Name = u"Bowler"_s;
    batsman->WicketCatch = std::make_shared<CricketCatcher>();
    batsman->WicketCatch->Name = u"Fielder"_s;
    return batsman;
}

std::shared_ptr<CricketInning> Inning(int number, const QString& team = u"India"_s)
{
    auto inning = std::make_shared<CricketInning>();
    inning->Number = number;
    inning->BattingTeam = std::make_shared<Team>();
    // The logo check in the scorecard test expects this id, as text, in the address it compares
    // with.
    inning->BattingTeam->Id = 77;
    inning->BattingTeam->Name = team;
    return inning;
}

class InningsTest : public EventTabsTesting::EventTabsFixture
{
protected:
    // Wraps the model and resolves the factory from the container, so a row is made with whatever
    // the container supplies. The extra values are looked up by their type, which is why the type
    // is spelled out at each call. An empty optional adds no property at all, which is not the
    // same as passing false or 0.
    template<typename T, typename M>
    std::shared_ptr<T> Make(std::shared_ptr<M> model, std::optional<bool> flag = {}, std::optional<int> number = {})
    {
        auto context = std::make_shared<ModelWrapperContext<M>>(model);
        if (flag)
            context->template WithPropertyOfType<bool>(*flag);
        if (number)
            context->template WithPropertyOfType<int>(*number);
        return IoC::Resolve<IViewModelFactory>()->CreateViewModel<T>(context);
    }
};

} // namespace

TEST_F(InningsTest, DismissalTextsFollowTheWicketType)
{
    // Each case gives the three texts a wicket type must produce from the same batsman. Type 3
    // shows catcher and bowler without the dismissal name, type 5 the catcher with the name, type
    // 1 the bowler with the name, and type 0 the name alone. QString() marks a text that must be
    // absent.
    const struct
    {
        int type;
        QString catcher;
        QString bowler;
        QString wicketType;
    } cases[] = {
        { 14, u"c(sub) Fielder"_s, u"b Bowler"_s, QString() },
        { 4, u"st Fielder"_s, u"b Bowler"_s, QString() },
        { 3, u"c Fielder"_s, u"b Bowler"_s, QString() },
        { 5, u"c Fielder"_s, QString(), u"dismissal"_s },
        { 1, QString(), u"b Bowler"_s, u"dismissal"_s },
        { 0, QString(), QString(), u"dismissal"_s },
    };
    for (const auto& c : cases) {
        auto row = Make<BattingLineRowViewModel>(Batsman(1, u"A"_s, c.type));
        EXPECT_EQ(row->Catcher(), c.catcher) << c.type;
        EXPECT_EQ(row->Bowler(), c.bowler) << c.type;
        EXPECT_EQ(row->WicketType(), c.wicketType) << c.type;
        // A null QString compares equal to an empty one, so the text checks accept either. The
        // visibility checks add that the field of an absent text is collapsed and does not take up
        // room as a blank.
        EXPECT_EQ(row->CatcherVisibility(), c.catcher.isNull() ? Visibility::Collapsed : Visibility::Visible);
        EXPECT_EQ(row->BowlerVisibility(), c.bowler.isNull() ? Visibility::Collapsed : Visibility::Visible);
        EXPECT_EQ(row->WicketTypeVisibility(), c.wicketType.isNull() ? Visibility::Collapsed : Visibility::Visible);
    }
    // Type 14 showed a catcher in the table above, so here it is the missing catch object that
    // must collapse the field.
    auto onlyBowler = Batsman(1, u"A"_s, 14);
    onlyBowler->WicketCatch = nullptr;
    EXPECT_EQ(Make<BattingLineRowViewModel>(onlyBowler)->CatcherVisibility(), Visibility::Collapsed);
}

TEST_F(InningsTest, RatesAndTotalsUseTheCultureNumbers)
{
    // A default-constructed QLocale copies the current default, so it has to be taken before the
    // default is changed. The C locale fixes the decimal point that the expected texts contain.
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    struct Restore
    {
        QLocale locale;
        // Runs when the test body is left by whichever path, so later tests in the same process
        // get the earlier locale back.
        ~Restore() { QLocale::setDefault(locale); }
    } restore { previous };
    auto batsman = Batsman(1, u"A"_s, 0);
    auto row = Make<BattingLineRowViewModel>(batsman, true);
    // 57 runs off 40 balls are 57 * 100 / 40 = 142.5, shown with two decimals.
    EXPECT_EQ(row->StrikeRate(), u"142.50"_s);
    EXPECT_EQ(row->CurrentBatsmanMarkerVisibility(), Visibility::Visible);
    // With no balls faced the rate must read 0.00 and not the result of a division by zero. New
    // rows are made after the change, so the checks don't depend on when a row reads its model.
    batsman->Balls = 0;
    EXPECT_EQ(Make<BattingLineRowViewModel>(batsman)->StrikeRate(), u"0.00"_s);
    EXPECT_EQ(Make<BattingLineRowViewModel>(batsman)->CurrentBatsmanMarkerVisibility(), Visibility::Collapsed);

    auto bowler = std::make_shared<CricketBowler>();
    bowler->Run = 24;
    bowler->Over = 4;
    EXPECT_EQ(Make<BowlingLineRowViewModel>(bowler)->EconomyRate(), u"6.00"_s);
    // No overs bowled is the same edge case for the bowler: 24 runs conceded still give 0.00.
    bowler->Over = 0;
    EXPECT_EQ(Make<BowlingLineRowViewModel>(bowler)->EconomyRate(), u"0.00"_s);
    bowler->Over = 3.4;
    EXPECT_EQ(Make<BowlingLineRowViewModel>(bowler)->Overs(), u"3.4"_s);
    // 3.4 overs are three overs and four balls: 22 balls, 24 runs of them 6.55 an over.
    bowler->Run = 24;
    EXPECT_EQ(Make<BowlingLineRowViewModel>(bowler)->EconomyRate(), u"6.55"_s);

    auto inning = Inning(1);
    inning->Score = 245;
    inning->Wickets = 6;
    inning->IsInningDeclare = 1;
    inning->Overs = 50;
    // The d after the wickets marks a declared innings and goes away when the flag is 0. Overs
    // keep one decimal even when whole, so 50 reads 50.0.
    EXPECT_EQ(Make<BattingLineExtraInfoViewModel>(inning)->Total(), u"245/6d (50.0)"_s);
    inning->IsInningDeclare = 0;
    EXPECT_EQ(Make<BattingLineExtraInfoViewModel>(inning)->Total(), u"245/6 (50.0)"_s);
}

TEST_F(InningsTest, ScorecardRowsInOrderWithDistinctFallsOfWicket)
{
    auto inning = Inning(4);
    inning->BattingLine.emplace();
    // First and Second fall at the same 10.2 overs and share one fall of wicket row, which goes to
    // First. Third is added later but fell at 4.1, so it is listed ahead of them. NotOut has no
    // over and gets no such row.
    inning->BattingLine->append(Batsman(1, u"First"_s, 1, 10.2));
    inning->BattingLine->append(Batsman(2, u"Second"_s, 3, 10.2));
    inning->BattingLine->append(Batsman(3, u"Third"_s, 3, 4.1));
    inning->BattingLine->append(Batsman(4, u"NotOut"_s, 0));
    inning->BowlingLine.emplace();
    inning->BowlingLine->append(std::make_shared<CricketBowler>());
    // A list that is present but empty must add no row, and the expected kinds below hold none for
    // partnerships.
    inning->Partnerships.emplace();

    auto item = Make<CricketInningViewModel>(inning);
    EXPECT_EQ(item->InningDescription(), u"India 2. "_s + Qorvalynx::Localization::Strings::InningsViewInnings());
    EXPECT_EQ(item->TeamLogoUri(), data->GetTeamLogoUri(u"77"_s));

    QStringList kinds;
    for (const auto& row : item->InningItems()->ItemList())
        kinds.append(row->TypeName());
    EXPECT_EQ(kinds, (QStringList { u"BattingLineHeaderViewModel"_s, u"BattingLineRowViewModel"_s, u"BattingLineRowViewModel"_s,
                         u"BattingLineRowViewModel"_s, u"BattingLineRowViewModel"_s, u"BattingLineExtraInfoViewModel"_s,
                         u"BowlingLineHeaderViewModel"_s, u"BowlingLineRowViewModel"_s, u"FallOfWicketHeaderViewModel"_s,
                         u"FallOfWicketRowViewModel"_s, u"FallOfWicketRowViewModel"_s }));
    // Rows 0 to 5 are the batting part, 6 and 7 the bowling and 8 the heading for the falls, so
    // the falls themselves start at 9. Wicket numbers follow the order of the overs and not that
    // of the batting line.
    auto firstFall = std::dynamic_pointer_cast<FallOfWicketRowViewModel>(item->InningItems()->At(9));
    auto secondFall = std::dynamic_pointer_cast<FallOfWicketRowViewModel>(item->InningItems()->At(10));
    EXPECT_EQ(firstFall->BatsmanName(), u"Third"_s);
    EXPECT_EQ(firstFall->WicketNumber(), u"1"_s);
    EXPECT_EQ(secondFall->BatsmanName(), u"First"_s);
    EXPECT_EQ(secondFall->WicketNumber(), u"2"_s);

    // An innings without any of the lists still has one row.
    auto bare = Inning(1);
    EXPECT_EQ(Make<CricketInningViewModel>(bare)->InningItems()->Count(), 1);
    // The heading counts a team's own innings: match innings 1 and 2 are the first of each side
    // and 3 is a second one, as is number 4 above.
    for (int number : { 1, 2, 3 })
        EXPECT_TRUE(Make<CricketInningViewModel>(Inning(number))->InningDescription().endsWith(
            QString::number(number < 3 ? 1 : 2) + u". "_s + Qorvalynx::Localization::Strings::InningsViewInnings()));
}

TEST_F(InningsTest, TabOpensOnTheFirstInningsOrTheOneInPlayAndKeepsItsChoice)
{
    for (bool live : { false, true }) {
        InningsTabViewModel tab;
        tab.Handle(MakeEvent(9, live ? Status::InProgress() : Status::Finished(), Sport::Cricket()));
        // The tab already holds match 9, so another match must not replace it. The request checked
        // below still has to carry 9.
        tab.Handle(MakeEvent(10));
        data->GetEventInningsAsyncValue = QList<std::shared_ptr<CricketInning>> { Inning(1), Inning(2), Inning(3), Inning(4) };
        WaitFor(tab.LoadInningsAsync());
        ASSERT_EQ(tab.Items()->Count(), 4);
        auto chosen = tab.CurrentInning();
        // A finished match opens on the first innings, one in progress on the last of the four.
        EXPECT_EQ(chosen, std::dynamic_pointer_cast<CricketInningViewModel>(live ? tab.Items()->At(3) : tab.Items()->At(0)));
        EXPECT_EQ(data->Calls.last().second, QStringList { u"9"_s });

        // A reload without an answer must leave the loaded innings in place.
        data->GetEventInningsAsyncValue = std::nullopt;
        WaitFor(tab.LoadInningsAsync());
        EXPECT_EQ(tab.Items()->Count(), 4);
        // In the live round the chosen innings is number 4, which this shorter answer doesn't
        // contain. The choice must still be the very same object, as pointers are compared.
        data->GetEventInningsAsyncValue = QList<std::shared_ptr<CricketInning>> { Inning(1), Inning(2) };
        WaitFor(tab.LoadInningsAsync());
        EXPECT_EQ(tab.CurrentInning(), chosen);
        tab.Close();
    }
}

TEST_F(InningsTest, SharingNamesTheSiteAndTheMatch)
{
    InningsTabViewModel tab;
    auto event = MakeEvent(9);
    tab.Handle(event);
    // Sharing works from the handled event alone, with no innings loaded.
    tab.ShareCommand()->Execute();
    ASSERT_EQ(share->shared.size(), 1u);
    EXPECT_EQ(share->shared[0].title, u"qorvalynx.example"_s);
    EXPECT_EQ(share->shared[0].text, u"http://www.qorvalynx.example/\n"_s + event->ToString());
    EXPECT_TRUE(share->shared[0].withScreenshot);
}
