/*
 * Tests how standings tables become the flat list of items that the standings tab shows. Hand-made
 * tables go through CreateStandingsItems, which sorts the rows, gives promotions their colour
 * index and adds footnotes and rules, and the resulting items are then checked by kind and
 * content. Some tests skip that step and build a single row or footnote through the factory.
 * Language and column settings are shared through Settings(), and a test sets them before it
 * creates the items that depend on them.
 */
#include "CompetitionTestFixture.h"

#include "api/model/Category.h"
#include "api/model/Promotion.h"
#include "api/model/Season.h"
#include "api/model/Sport.h"
#include "api/model/Team.h"
#include "api/model/TieBreakingRules.h"
#include "api/model/Tournament.h"
#include "api/model/TournamentDescription.h"
#include "api/model/TournamentTable.h"
#include "api/model/TournamentTableRow.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/resources/Constants.h"
#include "viewmodels/common/InfoItemViewModel.h"
#include "viewmodels/competition/TournamentDescriptionViewModel.h"
#include "viewmodels/competition/TournamentTableHeaderViewModel.h"
#include "viewmodels/competition/TournamentTableInfoViewModel.h"
#include "viewmodels/competition/TournamentTableRowViewModel.h"
#include "viewmodels/competition/StandingsTabViewModel.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::API::Model;
using namespace Qorvalynx::ViewModels;
using namespace Qorvalynx::ViewModels::Items::Standings;
using Qorvalynx::Resources::Constants;
using Qorvalynx::Tests::Competitions::CompetitionFixture;
using Qorvalynx::ViewModels::Tabs::StandingsTabViewModel;
using RowType = TournamentTableRow::Type;

namespace {

API::JsonMap<QString> StandingsMap(std::initializer_list<std::pair<QString, QString>> pairs)
{
    API::JsonMap<QString> map;
    for (const auto& [key, value] : pairs)
        map.Add(key, value);
    return map;
}

// The colour index is left alone here; CreateStandingsItems fills it in, or a test sets it by
// hand.
std::shared_ptr<Promotion> MakePromotion(int id, const QString& name = {})
{
    auto promotion = std::make_shared<Promotion>();
    promotion->Id = id;
    promotion->Name = name;
    return promotion;
}

std::shared_ptr<Team> MakeStandingsTeam(int id, const QString& name)
{
    auto team = std::make_shared<Team>();
    team->Id = id;
    team->Name = name;
    return team;
}

// Each position is stored as a number and as text; without a number the text is empty. Total and
// home values differ throughout, such as 21 and 12 points, so a test can tell which set was read.
// Away values are not set.
std::shared_ptr<TournamentTableRow> MakeRow(int id, const QString& name, std::optional<int> position,
                                            std::optional<int> homePosition = std::nullopt)
{
    auto row = std::make_shared<TournamentTableRow>();
    row->Team = MakeStandingsTeam(id, name);
    row->PositionNumber = position;
    row->Position = position ? QString::number(*position) : QString();
    row->HomePositionNumber = homePosition;
    row->HomePosition = homePosition ? QString::number(*homePosition) : QString();
    row->TotalFields = StandingsMap({ { u"p"_s, u"10"_s }, { u"w"_s, u"7"_s }, { u"pts"_s, u"21"_s } });
    row->HomeFields = StandingsMap({ { u"p"_s, u"5"_s }, { u"w"_s, u"4"_s }, { u"pts"_s, u"12"_s } });
    return row;
}

// The full table has three columns, p, w and pts, and the filtered one has two, without w.
// HomeTableKeys stays unset although the home orders are filled in, and the test of the home view
// relies on that.
std::shared_ptr<TournamentTable> MakeTable(const QString& name, QList<std::shared_ptr<TournamentTableRow>> rows)
{
    auto table = std::make_shared<TournamentTable>();
    table->Name = name;
    table->Sport = Sport::Football();
    table->Tournament = std::make_shared<Tournament>();
    table->Tournament->Id = 17;
    table->Tournament->Name = name;
    table->Season = std::make_shared<Season>();
    table->Season->Id = 2026;
    table->TableRows = std::move(rows);
    // The maps give each key its column title; the order lists below decide which columns appear
    // and in which order.
    table->TotalTableKeys = StandingsMap({ { u"p"_s, u"P"_s }, { u"w"_s, u"W"_s }, { u"pts"_s, u"Points"_s } });
    table->FilteredTableKeys = StandingsMap({ { u"p"_s, u"P"_s }, { u"pts"_s, u"Pt"_s } });
    table->TableKeysOrder = QList<QString> { u"p"_s, u"w"_s, u"pts"_s };
    table->FilteredTableKeysOrder = QList<QString> { u"p"_s, u"pts"_s };
    table->HomeTableKeysOrder = table->TableKeysOrder;
    table->FilteredHomeTableKeysOrder = table->FilteredTableKeysOrder;
    return table;
}

// Gives null when the item is of another kind. The pointer does not own the item, so the list it
// came from has to outlive it.
template<typename T>
T* As(const std::shared_ptr<ViewModel>& item)
{
    return dynamic_cast<T*>(item.get());
}

QStringList Kinds(const StandingsTabViewModel::ItemList& items)
{
    QStringList kinds;
    for (const auto& item : items)
        kinds.append(item->TypeName());
    return kinds;
}

class StandingsTest : public CompetitionFixture
{
};

} // namespace

TEST_F(StandingsTest, PromotionColourIndexesFollowTheFixedTableAndCountOnFromTheFirstFreeIndex)
{
    struct Case
    {
        QList<int> ids;
        QList<int> expected;
    };
    // In these cases ids 1, 2 and 8 have the fixed indexes 1, 2 and 7; the others have none and
    // are numbered in order. That numbering starts at 5 when id 1 is present, and at 1 when 8 is
    // the sole fixed id or there is none. In the last case 8 and 52 both get 7, so counting on
    // does not skip an index that is already taken.
    const QList<Case> cases {
        { { 1, 2, 99 }, { 1, 2, 5 } },
        { { 8, 99 }, { 7, 1 } },
        { { 99, 100 }, { 1, 2 } },
        { { 1, 8, 50, 51, 52 }, { 1, 7, 5, 6, 7 } },
    };
    for (const auto& c : cases) {
        API::JsonMap<std::shared_ptr<Promotion>> promotions;
        for (int id : c.ids)
            promotions.Add(QString::number(id), MakePromotion(id));
        const auto mapping = StandingsTabViewModel::CreatePromotionColorIndexMappings(promotions);
        // For an id that is missing, value gives 0. No case expects 0, so a promotion that got
        // lost fails the check.
        for (int i = 0; i < c.ids.size(); ++i)
            EXPECT_EQ(mapping.value(c.ids[i]), c.expected[i]) << "promotion " << c.ids[i];
    }
    EXPECT_TRUE(StandingsTabViewModel::CreatePromotionColorIndexMappings(std::nullopt).isEmpty());
}

TEST_F(StandingsTest, TwoTablesGiveHeaderRowsHintFootnotesAndRulesEach)
{
    // The rows are given in the wrong order on purpose: Beta at 0 and Alpha at 1. The list built
    // from them has to start with Alpha, whose position is 1.
    auto first = MakeTable(u"Group A"_s, { MakeRow(2, u"Beta"_s, 2), MakeRow(1, u"Alpha"_s, 1) });
    first->TableRows->at(0)->Descriptions = QList<std::shared_ptr<TournamentDescription>> { std::make_shared<TournamentDescription>() };
    first->TableRows->at(0)->Descriptions->front()->Description = u"Deducted 3 points"_s;
    // The row's promotion has just the id; the name is in the table's own promotion with the same
    // id, so the two have to be brought together.
    first->TableRows->at(1)->Promotion = MakePromotion(1);
    // The map of promotions is optional and has to be created before something can be added to it.
    first->Promotions.emplace();
    first->Promotions->Add(u"1"_s, MakePromotion(1, u"Champions League"_s));
    first->Descriptions = QList<std::shared_ptr<TournamentDescription>> { std::make_shared<TournamentDescription>() };
    first->Descriptions->front()->Description = u"Table note"_s;
    first->TieBreakingRules = std::make_shared<TieBreakingRules>();
    first->TieBreakingRules->Rules = u"Head to head"_s;
    auto second = MakeTable(u"Group B"_s, { MakeRow(3, u"Gamma"_s, 1) });
    second->TieBreakingRules = std::make_shared<TieBreakingRules>();
    second->TieBreakingRules->Rules = u"   "_s; // blank rules are not shown

    const auto items = StandingsTabViewModel::CreateStandingsItems(QList { first, second }, RowType::All, nullptr, nullptr);

    // Seven items belong to Group A and two to Group B, which has no promotions, no notes and no
    // rules to show. Each table's extras follow its own rows, before the next header.
    EXPECT_EQ(Kinds(items), (QStringList { u"TournamentTableHeaderViewModel"_s, u"TournamentTableRowViewModel"_s,
                                           u"TournamentTableRowViewModel"_s, u"TournamentTableInfoViewModel"_s,
                                           u"TournamentDescriptionViewModel"_s, u"TournamentDescriptionViewModel"_s,
                                           u"InfoItemViewModel"_s, u"TournamentTableHeaderViewModel"_s,
                                           u"TournamentTableRowViewModel"_s }));
    EXPECT_EQ(As<TournamentTableRowViewModel>(items[1])->TeamName(), u"Alpha"_s);
    EXPECT_EQ(As<TournamentTableRowViewModel>(items[2])->TeamName(), u"Beta"_s);
    // The row's footnote comes first and names its team; the table's footnote stands alone.
    EXPECT_EQ(As<TournamentDescriptionViewModel>(items[4])->Description(), u"Beta - Deducted 3 points"_s);
    EXPECT_EQ(As<TournamentDescriptionViewModel>(items[5])->Description(), u"Table note"_s);
    EXPECT_EQ(As<Items::InfoItemViewModel>(items[6])->Text(), u"Head to head"_s);
    // The row's promotion took the colour and the table's translations.
    EXPECT_EQ(first->TableRows->at(1)->Promotion->PromotionColorIndex, 1);
    // The index was written into the row that was passed in, so building the items changes the
    // source tables. Their row order stays: Alpha is still at 1 there. The brush key is the index
    // added to "PromotionBrush".
    EXPECT_EQ(As<TournamentTableRowViewModel>(items[1])->PromotionBackground().Key, u"PromotionBrush1"_s);
    // The table's tournament got the table's season.
    EXPECT_EQ(first->Tournament->Season, first->Season);
    EXPECT_TRUE(StandingsTabViewModel::CreateStandingsItems(std::nullopt, RowType::All, nullptr, nullptr).empty());
}

TEST_F(StandingsTest, TheHomeViewOfATableWithoutHomeKeysKeepsTheOrderButTakesTheHomeValues)
{
    // The home positions turn the order around: Alpha is first overall and second at home, Beta
    // the reverse. Nobody has neither number.
    auto table = MakeTable(u"League"_s, { MakeRow(1, u"Alpha"_s, 1, 2), MakeRow(2, u"Beta"_s, 2, 1),
                                          MakeRow(3, u"Nobody"_s, std::nullopt, std::nullopt) });
    const auto noHomeKeys = StandingsTabViewModel::CreateStandingsItems(QList { table }, RowType::Home, nullptr, nullptr);
    ASSERT_EQ(noHomeKeys.size(), 4u);
    // Rows without a number come first.
    EXPECT_EQ(As<TournamentTableRowViewModel>(noHomeKeys[1])->TeamName(), u"Nobody"_s);
    EXPECT_EQ(As<TournamentTableRowViewModel>(noHomeKeys[2])->TeamName(), u"Alpha"_s);
    // The row stands where its overall position 1 puts it, yet shows its home position 2. Its
    // values come from the home set as well: 5 for p and 12 for pts.
    EXPECT_EQ(As<TournamentTableRowViewModel>(noHomeKeys[2])->Position(), u"2"_s);
    EXPECT_EQ(As<TournamentTableRowViewModel>(noHomeKeys[2])->FilteredFields(), (QStringList { u"5"_s, u"12"_s }));

    // A single home key is enough to make the home view sort by home position, which puts Beta
    // before Alpha.
    table->HomeTableKeys = StandingsMap({ { u"p"_s, u"P"_s } });
    const auto withHomeKeys = StandingsTabViewModel::CreateStandingsItems(QList { table }, RowType::Home, nullptr, nullptr);
    EXPECT_EQ(As<TournamentTableRowViewModel>(withHomeKeys[2])->TeamName(), u"Beta"_s);
    EXPECT_EQ(As<TournamentTableRowViewModel>(withHomeKeys[3])->TeamName(), u"Alpha"_s);
}

TEST_F(StandingsTest, MarkedTeamsGetTheirMarkersAndBackground)
{
    auto table = MakeTable(u"League"_s, { MakeRow(1, u"Alpha"_s, 1), MakeRow(2, u"Beta"_s, 2), MakeRow(3, u"Gamma"_s, 3) });
    // The two teams are new objects with the ids and names of the first and third row, so rows
    // cannot be matched by pointer. The first team passed is the home side, the second the away
    // side.
    const auto items = StandingsTabViewModel::CreateStandingsItems(
        QList { table }, RowType::All, MakeStandingsTeam(1, u"Alpha"_s), MakeStandingsTeam(3, u"Gamma"_s));
    auto* home = As<TournamentTableRowViewModel>(items[1]);
    auto* other = As<TournamentTableRowViewModel>(items[2]);
    auto* away = As<TournamentTableRowViewModel>(items[3]);
    EXPECT_TRUE(home->IsForHomeTeam());
    EXPECT_EQ(home->HomeTeamMarkerVisibility(), Visibility::Visible);
    EXPECT_EQ(home->AwayTeamMarkerVisibility(), Visibility::Collapsed);
    EXPECT_EQ(home->Background(), Constants::QorvalynxBlackF0Brush());
    EXPECT_TRUE(away->IsForAwayTeam());
    EXPECT_EQ(away->AwayTeamMarkerVisibility(), Visibility::Visible);
    EXPECT_FALSE(other->IsForTeam());
    EXPECT_EQ(other->Background(), Constants::QorvalynxWhiteBrush());
}

TEST_F(StandingsTest, RowColoursFollowPromotionIndexAndLiveState)
{
    struct Case
    {
        int index;
        bool live;
        QString promotionKey;
        Brush position;
        Brush fields;
    };
    // Indexes 1 and 8 are the ends of the range that has a brush; 0 and 9 lie just outside and get
    // an empty key and the dark position text. A live row turns its values red but leaves the
    // position white.
    const QList<Case> cases {
        { 1, false, u"PromotionBrush1"_s, Constants::QorvalynxWhiteBrush(), Constants::QorvalynxBlack40Brush() },
        { 8, true, u"PromotionBrush8"_s, Constants::QorvalynxWhiteBrush(), Constants::QorvalynxRed1Brush() },
        { 9, false, QString(), Constants::QorvalynxBlack40Brush(), Constants::QorvalynxBlack40Brush() },
        { 0, false, QString(), Constants::QorvalynxBlack40Brush(), Constants::QorvalynxBlack40Brush() },
    };
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    for (const auto& c : cases) {
        auto row = MakeRow(1, u"Alpha"_s, 1);
        row->Promotion = MakePromotion(5);
        // Set by hand, so the mapping from promotion ids plays no part in this test.
        row->Promotion->PromotionColorIndex = c.index;
        row->IsLive = c.live;
        row->TableKeysOrder = QList<QString> { u"p"_s, u"missing"_s, u"pts"_s };
        auto item = factory->CreateViewModel<TournamentTableRowViewModel, TournamentTableRow>(
            std::make_shared<ModelWrapperContext<TournamentTableRow>>(row));
        // The row counts as promoted even when its index has no brush, since the promotion itself
        // is there.
        EXPECT_TRUE(item->HasPromotion());
        EXPECT_EQ(item->PromotionBackground().Key, c.promotionKey) << c.index;
        EXPECT_EQ(item->PositionForeground(), c.position) << c.index;
        EXPECT_EQ(item->RowFieldsForeground(), c.fields) << c.index;
        // A key the row lacks adds nothing.
        EXPECT_EQ(item->Fields(), (QStringList { u"10"_s, u"21"_s }));
    }
}

TEST_F(StandingsTest, TheFullColumnsSettingSwitchesTitlesAndValuesWithoutRebuilding)
{
    auto table = MakeTable(u"League"_s, { MakeRow(1, u"Alpha"_s, 1) });
    table->TableRows->front()->IsLive = true;
    // Set before the items are made, so that they start in the filtered state whatever the default
    // is.
    Settings()->SetIsFullStandingsEnabled(false);
    auto items = StandingsTabViewModel::CreateStandingsItems(QList { table }, RowType::All, nullptr, nullptr);
    auto* header = As<TournamentTableHeaderViewModel>(items[0]);
    auto* row = As<TournamentTableRowViewModel>(items[1]);
    EXPECT_TRUE(header->IsLive());
    // The filtered order has two keys, p and pts; the full one adds w.
    EXPECT_EQ(header->TableFields().size(), 2);
    EXPECT_FALSE(header->FullStandingsEnabled());
    EXPECT_EQ(header->FullTableFields().size(), 3);
    EXPECT_EQ(row->FilteredStandingsVisibility(), Visibility::Visible);
    EXPECT_EQ(row->FullStandingsVisibility(), Visibility::Collapsed);

    auto tab = std::make_shared<StandingsTabViewModel>();
    // The collection shares the items already made, so header and row point to the very objects
    // that the tab now holds.
    tab->SetItems(std::make_shared<ViewModelCollection>(items));
    // This one call has to store the setting and update the existing items in place; rebuilding
    // them would leave header and row showing the old state.
    tab->SetIsFullStandingsEnabled(true);
    EXPECT_TRUE(Settings()->IsFullStandingsEnabled());
    EXPECT_EQ(header->TableFields(), header->FullTableFields());
    EXPECT_TRUE(header->FullStandingsEnabled());
    EXPECT_EQ(row->FullStandingsVisibility(), Visibility::Visible);
    EXPECT_EQ(row->FilteredStandingsVisibility(), Visibility::Collapsed);

    // A table with no live row is not live.
    table->TableRows->front()->IsLive = false;
    auto quiet = StandingsTabViewModel::CreateStandingsItems(QList { table }, RowType::All, nullptr, nullptr);
    EXPECT_FALSE(As<TournamentTableHeaderViewModel>(quiet[0])->IsLive());
}

TEST_F(StandingsTest, FootnotesAndPromotionsTakeTheTranslationOfTheCurrentLanguage)
{
    // The language is set first, so that both items below are made under German.
    Settings()->SetCurrentLanguage(u"de"_s);
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    auto description = std::make_shared<TournamentDescription>();
    description->Description = u"Relegated"_s;
    description->DescriptionTranslations = StandingsMap({ { u"de"_s, u"Abgestiegen"_s } });
    auto context = std::make_shared<ModelWrapperContext<TournamentDescription>>(description);
    // The text in the context is the team's name. It is trimmed and put before the translated
    // note, which gives "Alpha - Abgestiegen".
    context->WithPropertyOfType<QString>(u"  Alpha "_s);
    auto footnote = factory->CreateViewModel<TournamentDescriptionViewModel, TournamentDescription>(context);
    EXPECT_EQ(footnote->Description(), u"Alpha - Abgestiegen"_s);

    auto promotion = MakePromotion(4, u"Relegation"_s);
    // There is a French name but no German one, so the item has to fall back to the untranslated
    // name.
    promotion->NameTranslations = StandingsMap({ { u"fr"_s, u"Relégation"_s } });
    auto item = factory->CreateViewModel<PromotionViewModel, Promotion>(std::make_shared<ModelWrapperContext<Promotion>>(promotion));
    EXPECT_EQ(item->Name(), u"Relegation"_s);
    EXPECT_EQ(item->Id(), u"4"_s);
}

TEST_F(StandingsTest, TappingThePromotionShowsTeamAndPromotionAndARowOpensTheTeam)
{
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    auto row = MakeRow(1, u"Alpha"_s, 1);
    // Beta is the name of the promotion here, not of a team, so the expected toast reads team
    // first, then promotion.
    row->Promotion = MakePromotion(77, u"Beta"_s);
    auto item = factory->CreateViewModel<TournamentTableRowViewModel, TournamentTableRow>(
        std::make_shared<ModelWrapperContext<TournamentTableRow>>(row));
    item->PromotionSelectedCommand()->Execute();
    EXPECT_EQ(toasts, QStringList { u"Alpha - Beta"_s });
    // The list holds one duration, so exactly one toast was shown.
    EXPECT_EQ(toastDurations, QList<int> { 3000 });

    ASSERT_TRUE(item->CanSelect());
    item->OnSelected();
    ASSERT_EQ(navigation->Requests.size(), 1);
    EXPECT_EQ(navigation->Requests[0].ViewModel, u"Qorvalynx::ViewModels::Pages::TeamDetailsPageViewModel"_s);

    // The row is reused with its team removed. Selecting a row opens the team's page, so without a
    // team it must not be selectable, and the logo address is null rather than built from a
    // missing id.
    row->Team = nullptr;
    auto teamless = factory->CreateViewModel<TournamentTableRowViewModel, TournamentTableRow>(
        std::make_shared<ModelWrapperContext<TournamentTableRow>>(row));
    EXPECT_FALSE(teamless->CanSelect());
    EXPECT_TRUE(teamless->TeamLogoUri().isNull());
}
