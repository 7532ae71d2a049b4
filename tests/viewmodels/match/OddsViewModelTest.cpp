/*
 * Checks how odds data becomes the flat row list of a match's odds section, and how a single price
 * shows its text, arrow, colour and bet slip. Small builders make units, lines and categories;
 * Build() wraps them with an event in a context and lets the real factory create the view model.
 * The rows then come out as a market header, a choices header and one row for each shown line. The
 * expanded state lives in the stored OddsExpanded setting, which outlasts a single view model, so
 * it must be in place before Build() is called.
 */
#include "EventTabsFixture.h"

#include "api/model/EventOddsCategory.h"
#include "api/model/EventOddsItem.h"
#include "api/model/EventOddsList.h"
#include "api/model/EventOddsUnit.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/resources/Constants.h"
#include "foundation/settings/IApplicationSettings.h"
#include "foundation/settings/LocalSettings.h"
#include "localization/Strings.h"
#include "viewmodels/match/odds/OddsCategoryHeaderViewModel.h"
#include "viewmodels/match/odds/OddsChoicesHeaderViewModel.h"
#include "viewmodels/match/odds/OddsChoicesViewModel.h"
#include "viewmodels/match/odds/OddsViewModel.h"
#include "viewmodels/common/BettingPageViewModel.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API::Model;
using namespace Qorvalynx::ViewModels;
using namespace Qorvalynx::ViewModels::Items;
using Qorvalynx::Infrastructure::IoC;
using Qorvalynx::Infrastructure::IViewModelFactory;
using Qorvalynx::Resources::Constants;
using Qorvalynx::Settings::EventOddsFormats;
using Qorvalynx::Settings::IApplicationSettings;
using Qorvalynx::Settings::LocalSettings;

namespace {

// The three values are one price in three notations (2.50 = 3/2 = +150), so the text shown tells
// which format was used.
std::shared_ptr<EventOddsUnit> OddsUnit(const QString& choice, int change = 0, bool winning = false)
{
    auto unit = std::make_shared<EventOddsUnit>();
    unit->Choice = choice;
    unit->DecimalValue = u"2.50"_s;
    unit->FractionalValue = u"3/2"_s;
    unit->AmericanValue = u"+150"_s;
    unit->Change = change;
    unit->Winning = winning;
    return unit;
}

std::shared_ptr<EventOddsItem> OddsLine(QStringList choices, const QString& handicap = QString())
{
    auto line = std::make_shared<EventOddsItem>();
    line->Handicap = handicap;
    // Odds is an optional list and has to be created before anything is appended to it.
    line->Odds.emplace();
    for (const auto& choice : choices)
        line->Odds->append(OddsUnit(choice));
    return line;
}

// A negative count leaves that list unset, which differs from 0, where the list exists but is
// empty. By default a category has regular lines and no live list at all.
std::shared_ptr<EventOddsCategory> OddsCategory(const QString& name, int type, int regularLines, int liveLines = -1)
{
    auto category = std::make_shared<EventOddsCategory>();
    category->Name = name;
    category->Type = type;
    if (regularLines >= 0) {
        category->Regular.emplace();
        // The index serves as the handicap, so a test can tell which line a row came from: "0" is
        // the first.
        for (int i = 0; i < regularLines; ++i)
            category->Regular->append(OddsLine({ u"1"_s, u"X"_s, u"2"_s }, QString::number(i)));
    }
    if (liveLines >= 0) {
        category->Live.emplace();
        for (int i = 0; i < liveLines; ++i)
            category->Live->append(OddsLine({ u"Over"_s, u"Under"_s }));
    }
    return category;
}

class OddsViewModelTest : public EventTabsTesting::EventTabsFixture
{
protected:
    // The list is the context's model, while the event travels as an extra property looked up by
    // its type, so the template argument must stay the exact shared_ptr type. The status defaults
    // to a match that has not started, which the price colours depend on.
    std::shared_ptr<OddsViewModel> Build(std::vector<std::shared_ptr<EventOddsCategory>> categories,
        const std::shared_ptr<Status>& status = Status::NotStarted())
    {
        auto list = std::make_shared<EventOddsList>();
        for (auto& category : categories)
            list->append(category);
        auto context = std::make_shared<ModelWrapperContext<EventOddsList>>(list);
        context->WithPropertyOfType<std::shared_ptr<Event>>(MakeEvent(1, status));
        return IoC::Resolve<IViewModelFactory>()->CreateViewModel<OddsViewModel>(context);
    }

    // Reduces the mixed rows to their type names, so a test can compare the whole order in one
    // step before it casts rows by index.
    static QStringList Kinds(const OddsViewModel& odds)
    {
        QStringList kinds;
        for (const auto& row : odds.Odds()->ItemList())
            kinds.append(row->TypeName());
        return kinds;
    }
};

} // namespace

TEST_F(OddsViewModelTest, CollapsedShowsTheFirstMarketWithEveryChoiceAndItsFirstLine)
{
    // Nothing is stored for OddsExpanded here, so this test relies on the setting being off when
    // it starts.
    auto odds = Build({ OddsCategory(u"Full time"_s, 1, 3), OddsCategory(u"Other"_s, 1, 1) });
    EXPECT_EQ(odds->ExpanderVisibility(), Visibility::Visible);
    EXPECT_EQ(odds->ExpanderText(), Qorvalynx::Localization::Strings::Show_more());
    ASSERT_EQ(Kinds(*odds), (QStringList { u"OddsCategoryHeaderViewModel"_s, u"OddsChoicesHeaderViewModel"_s, u"OddsChoicesViewModel"_s }));
    auto header = std::dynamic_pointer_cast<OddsCategoryHeaderViewModel>(odds->Odds()->At(0));
    EXPECT_EQ(header->DividerVisibility(), Visibility::Collapsed);
    auto choices = std::dynamic_pointer_cast<OddsChoicesHeaderViewModel>(odds->Odds()->At(1));
    // Collapsed, the header gathers the choices of all lines, 3 lines x 3 choices = 9, although
    // only the first line gets a row.
    EXPECT_EQ(choices->Choices().size(), 9);
    EXPECT_FALSE(choices->IsHandicapHeader());
    auto row = std::dynamic_pointer_cast<OddsChoicesViewModel>(odds->Odds()->At(2));
    EXPECT_EQ(row->Handicap(), u"0"_s);
    ASSERT_EQ(row->Choices().size(), 3u);
    EXPECT_EQ(row->Choices()[0]->Text(), u"3/2"_s);
    // Green is the colour of a regular price before the match starts; live and finished prices are
    // checked further down.
    EXPECT_EQ(row->Choices()[0]->Foreground().Key, Constants::Bet365GreenBrush().Key);
}

TEST_F(OddsViewModelTest, ExpandedShowsEveryShownMarketAndTogglesBack)
{
    // Type 7 is not a shown market and must vanish without leaving a header. The rest gives 2 + 2
    // rows for "Full time" and 2 + 1 for "Handicap", 7 in all, so the second market header sits at
    // index 4.
    auto odds = Build({ OddsCategory(u"Full time"_s, 1, 2), OddsCategory(u"Ignored"_s, 7, 1), OddsCategory(u"Handicap"_s, 2, 1) });
    odds->ExpanderCommand()->Execute();
    EXPECT_TRUE(odds->IsExpanded());
    EXPECT_TRUE(LocalSettings::Load(u"OddsExpanded"_s, false));
    EXPECT_EQ(odds->ExpanderText(), Qorvalynx::Localization::Strings::Show_less());
    // The flag, the setting and the text change within the command itself; the rows are only
    // compared after Drain().
    Drain();
    ASSERT_EQ(Kinds(*odds), (QStringList { u"OddsCategoryHeaderViewModel"_s, u"OddsChoicesHeaderViewModel"_s,
                                u"OddsChoicesViewModel"_s, u"OddsChoicesViewModel"_s, u"OddsCategoryHeaderViewModel"_s,
                                u"OddsChoicesHeaderViewModel"_s, u"OddsChoicesViewModel"_s }));
    EXPECT_EQ(std::dynamic_pointer_cast<OddsCategoryHeaderViewModel>(odds->Odds()->At(0))->DividerVisibility(), Visibility::Collapsed);
    EXPECT_EQ(std::dynamic_pointer_cast<OddsCategoryHeaderViewModel>(odds->Odds()->At(4))->DividerVisibility(), Visibility::Visible);
    // Expanded, the header lists the choices of one line, 3, and not 2 lines x 3 = 6 as the
    // collapsed form would.
    EXPECT_EQ(std::dynamic_pointer_cast<OddsChoicesHeaderViewModel>(odds->Odds()->At(1))->Choices().size(), 3);
    EXPECT_TRUE(std::dynamic_pointer_cast<OddsChoicesHeaderViewModel>(odds->Odds()->At(5))->IsHandicapHeader());

    odds->ExpanderCommand()->Execute();
    Drain();
    EXPECT_FALSE(odds->IsExpanded());
    EXPECT_EQ(odds->ExpanderText(), Qorvalynx::Localization::Strings::Show_more());
    EXPECT_EQ(odds->Odds()->Count(), 3);
}

TEST_F(OddsViewModelTest, InPlayLinesOnlyGiveOrangePricesInBothModes)
{
    for (bool expanded : { false, true }) {
        // Stored before Build() because the view model takes its starting state from the setting.
        LocalSettings::Store(u"OddsExpanded"_s, expanded);
        // -1 leaves the regular list unset, so only the two live lines remain.
        auto odds = Build({ OddsCategory(u"Goals"_s, 1, -1, 2) });
        EXPECT_EQ(odds->ExpanderVisibility(), Visibility::Collapsed);
        // Both live lines keep their rows even when collapsed: market header + choices header + 2
        // = 4.
        ASSERT_EQ(odds->Odds()->Count(), 4) << expanded;
        auto header = std::dynamic_pointer_cast<OddsChoicesHeaderViewModel>(odds->Odds()->At(1));
        // Two lines with Over and Under make 4 choices collapsed, while expanded shows the 2 of a
        // single line.
        EXPECT_EQ(header->Choices().size(), expanded ? 2 : 4);
        for (int i : { 2, 3 }) {
            auto row = std::dynamic_pointer_cast<OddsChoicesViewModel>(odds->Odds()->At(i));
            EXPECT_TRUE(row->Choices()[0]->IsLive());
            EXPECT_EQ(row->Choices()[0]->Foreground().Key, Constants::QorvalynxOrangeBrush().Key);
        }
    }
}

TEST_F(OddsViewModelTest, NoShownMarketGivesAnEmptyList)
{
    // Odds() is dereferenced directly, so it must be an empty list and not null when no market is
    // shown.
    EXPECT_EQ(Build({ OddsCategory(u"Other"_s, 3, 1) })->Odds()->Count(), 0);
    EXPECT_EQ(Build({})->Odds()->Count(), 0);
}

TEST_F(OddsViewModelTest, PriceTextArrowAndColourFollowFormatMovementAndResult)
{
    auto settings = IoC::Resolve<IApplicationSettings>();
    const struct
    {
        EventOddsFormats format;
        QString text;
    } formats[] = { { EventOddsFormats::Decimal, u"2.50"_s }, { EventOddsFormats::Fractional, u"3/2"_s },
        { EventOddsFormats::American, u"+150"_s } };
    auto factory = IoC::Resolve<IViewModelFactory>();
    for (const auto& f : formats) {
        // The format is set before the choice is created, and each format gets a fresh choice.
        settings->SetOddsFormat(f.format);
        auto choice = factory->CreateViewModel<OddsChoiceViewModel>(std::make_shared<ModelWrapperContext<EventOddsUnit>>(OddsUnit(u"1"_s)));
        EXPECT_EQ(choice->Text(), f.text);
    }

    // Only the sign of the change matters: 3 gives the up arrow and -1 the down arrow, while 0
    // gives an empty address and hides the image.
    const struct
    {
        int change;
        QString uri;
        Visibility visibility;
    } moves[] = { { 3, QString::fromLatin1(OddsChoiceViewModel::OddsChangeUpImageUri), Visibility::Visible },
        { -1, QString::fromLatin1(OddsChoiceViewModel::OddsChangeDownImageUri), Visibility::Visible },
        { 0, QString(), Visibility::Collapsed } };
    for (const auto& m : moves) {
        auto choice = factory->CreateViewModel<OddsChoiceViewModel>(std::make_shared<ModelWrapperContext<EventOddsUnit>>(OddsUnit(u"1"_s, m.change)));
        EXPECT_EQ(choice->ChangeImageUri().toString(), m.uri);
        EXPECT_EQ(choice->ChangeImageVisibility(), m.visibility);
    }

    auto finished = [&](bool winning, bool live) {
        auto context = std::make_shared<ModelWrapperContext<EventOddsUnit>>(OddsUnit(u"1"_s, 0, winning));
        context->WithPropertyOfType<StatusPtr>(Status::Finished());
        // The live mark is a bool property found by type; leaving it out is how a price that is
        // not live is expressed.
        if (live)
            context->WithPropertyOfType<bool>(true);
        return factory->CreateViewModel<OddsChoiceViewModel>(context)->Foreground().Key;
    };
    EXPECT_EQ(finished(true, false), Constants::QorvalynxBlackBrush().Key);
    EXPECT_EQ(finished(false, false), Constants::QorvalynxBlack80Brush().Key);
    // Live wins over the result: a winning price in a finished match is still orange.
    EXPECT_EQ(finished(true, true), Constants::QorvalynxOrangeBrush().Key);
}

TEST_F(OddsViewModelTest, APriceOpensItsBetSlipOnTheBettingPageOnlyWhenItHasOne)
{
    auto factory = IoC::Resolve<IViewModelFactory>();
    auto unit = OddsUnit(u"1"_s);
    auto choice = factory->CreateViewModel<OddsChoiceViewModel>(std::make_shared<ModelWrapperContext<EventOddsUnit>>(unit));
    EXPECT_FALSE(choice->SelectedCommand()->CanExecute());
    // Execute() has to respect the missing link by itself, since a caller may skip CanExecute().
    choice->SelectedCommand()->Execute();
    EXPECT_TRUE(Navigation->Requests.empty());

    // The link is added to the unit after the choice was built, so the choice must read it from
    // the model on each use.
    unit->BetSlipLink = u"https://www.bookmaker.example/slip?id=1"_s;
    EXPECT_TRUE(choice->SelectedCommand()->CanExecute());
    // Every call returns a new command object, so callers can't compare commands or expect an
    // earlier one back.
    EXPECT_NE(choice->SelectedCommand(), choice->SelectedCommand());
    choice->SelectedCommand()->Execute();
    ASSERT_EQ(Navigation->Requests.size(), 1);
    EXPECT_EQ(Navigation->Requests[0].ViewModel, QString::fromLatin1(Pages::BettingPageViewModel::staticMetaObject.className()));
    const auto parameter = Navigation->Requests[0].Parameter.value<Pages::BettingPageViewModel::BettingPageNavigationParameter>();
    EXPECT_EQ(parameter.BettingSourceUri, QUrl(u"https://www.bookmaker.example/slip?id=1"_s));
}

TEST_F(OddsViewModelTest, TheExpanderStateHoldsForLaterSectionsAndRuns)
{
    auto first = Build({ OddsCategory(u"Full time"_s, 1, 1), OddsCategory(u"Handicap"_s, 2, 1) });
    QSignalSpy changed(first.get(), &OddsViewModel::IsExpandedChanged);
    first->ExpanderCommand()->Execute();
    EXPECT_EQ(changed.count(), 1);

    // Another match's section, or the same one after a restart, opens expanded.
    auto second = Build({ OddsCategory(u"Full time"_s, 1, 1), OddsCategory(u"Handicap"_s, 2, 1) });
    EXPECT_TRUE(second->IsExpanded());
    EXPECT_EQ(second->ExpanderText(), Qorvalynx::Localization::Strings::Show_less());
    // Two markets with one line each give 2 x 3 = 6 rows, present straight after Build() without a
    // Drain().
    EXPECT_EQ(second->Odds()->Count(), 6);
}
