/*
 * Holds the row templates to a table that pairs each template name with the full name of its item
 * type. One test walks the template directory of the source tree and compares it with the table in
 * both directions. The other goes through the table, shows each template, hands it an object of a
 * foreign type and then null, and checks the error text, the data root and the recorded warnings.
 * Both rely on the table, so a template that is added, renamed or given another item type needs
 * its entry changed as well.
 */
#include "TemplateTestSupport.h"

#include "resources/DataTemplates/DataTemplate.h"

#include <QDirIterator>
#include <QFileInfo>

#include <map>

using namespace Qt::StringLiterals;
using namespace Qorvalynx;
using namespace Qorvalynx::Tests;

namespace {

// Every row template of the resources module with the full name of the item type it shows.
const std::map<QString, QString>& ItemTypes()
{
    // Built once, on the first call, and shared by both tests. Keys are file names without the
    // extension, and several templates may share one type. A key listed twice would be dropped
    // silently by std::map, leaving the size one short of the number of lines written here.
    static const std::map<QString, QString> types = [] {
        const QString other = u"Qorvalynx.ViewModels.Other."_s;
        const QString incidents = other + u"Details.Incidents."_s;
        const QString details = other + u"Details."_s;
        const QString standings = other + u"Standings."_s;
        const QString lineups = other + u"Lineups."_s;
        const QString menu = other + u"SplitViewItems."_s;
        const QString search = other + u"Search."_s;
        const QString editor = other + u"FavoritesEditor."_s;
        // A complete type name, unlike the prefixes above, which end in a dot and need a class
        // name appended.
        const QString tournament = other + u"Tournaments.TournamentViewModel"_s;
        return std::map<QString, QString> {
            { u"EventTemplate"_s, other + u"EventViewModel"_s },
            { u"FootballEventTemplate"_s, other + u"EventViewModel"_s },
            { u"FeaturedMatchTemplate"_s, other + u"TeamDetails.FeaturedMatchViewModel"_s },
            { u"InfoItemTemplate"_s, other + u"InfoItemViewModel"_s },
            { u"TournamentFlagTemplate"_s, tournament },
            { u"TournamentStatisticsFlagTemplate"_s, tournament },
            { u"TournamentStatisticsTemplate"_s, tournament },
            { u"TournamentTemplate"_s, tournament },
            { u"EventHighlightTemplate"_s, other + u"EventHighlightViewModel"_s },
            { u"FullStandingsHeaderTemplate"_s, standings + u"TournamentTableHeaderViewModel"_s },
            { u"FullStandingsRowTemplate"_s, standings + u"TournamentTableRowViewModel"_s },
            { u"StandingsDescriptionTemplate"_s, standings + u"TournamentDescriptionViewModel"_s },
            { u"StandingsHeaderTemplate"_s, standings + u"TournamentTableHeaderViewModel"_s },
            { u"StandingsRowTemplate"_s, standings + u"TournamentTableRowViewModel"_s },
            { u"FavoritesEditorCategoryHeaderTemplate"_s, editor + u"FavoritesEditorCategoryHeaderViewModel"_s },
            { u"FavoritesEditorSportHeaderTemplate"_s, editor + u"FavoritesEditorSportHeaderViewModel"_s },
            { u"FavoritesEditorSuggestedSportHeaderTemplate"_s, editor + u"FavoritesEditorSportHeaderViewModel"_s },
            { u"FavoritesEditorSuggestedPlayerTemplate"_s, other + u"PlayerViewModel"_s },
            { u"FavoritesEditorSuggestedTeamTemplate"_s, other + u"TeamViewModel"_s },
            { u"FavoritesEditorSuggestedTournamentTemplate"_s, tournament },
            { u"FavoritesEditorTeamTemplate"_s, other + u"TeamViewModel"_s },
            { u"FavoritesEditorTournamentTemplate"_s, tournament },
            { u"CategoryIndicatorsTemplate"_s, other + u"CategoryViewModel"_s },
            { u"CategoryTemplate"_s, other + u"CategoryViewModel"_s },
            { u"PlainCategoryTemplate"_s, other + u"CategoryViewModel"_s },
            { u"FavoritesTournamentTemplate"_s, tournament },
            { u"LeaguesTournamentTemplate"_s, tournament },
            { u"PinnableTournamentTemplate"_s, tournament },
            { u"PinnedTournamentTemplate"_s, tournament },
            { u"PinnedLeaguesEmptyStateTemplate"_s, other + u"PinnedLeaguesEmptyStateItemViewModel"_s },
            { u"PinnedLeaguesGroupTemplate"_s, other + u"PinnedLeaguesCategoryViewModel"_s },
            { u"HomeCardIncidentTemplate"_s, incidents + u"CardIncidentViewModel"_s },
            { u"AwayCardIncidentTemplate"_s, incidents + u"CardIncidentViewModel"_s },
            { u"HomeGoalIncidentTemplate"_s, incidents + u"GoalIncidentViewModel"_s },
            { u"AwayGoalIncidentTemplate"_s, incidents + u"GoalIncidentViewModel"_s },
            { u"BasketballHomeGoalIncidentTemplate"_s, incidents + u"GoalIncidentViewModel"_s },
            { u"BasketballAwayGoalIncidentTemplate"_s, incidents + u"GoalIncidentViewModel"_s },
            { u"HomePenaltyTakerTemplate"_s, incidents + u"PenaltyTakerIncidentViewModel"_s },
            { u"AwayPenaltyTakerTemplate"_s, incidents + u"PenaltyTakerIncidentViewModel"_s },
            { u"HomePenaltyTemplate"_s, incidents + u"PenaltyIncidentViewModel"_s },
            { u"AwayPenaltyTemplate"_s, incidents + u"PenaltyIncidentViewModel"_s },
            { u"HomeSubstitutionIncidentTemplate"_s, incidents + u"SubstitutionIncidentViewModel"_s },
            { u"AwaySubstitutionIncidentTemplate"_s, incidents + u"SubstitutionIncidentViewModel"_s },
            { u"PeriodIncidentTemplate"_s, incidents + u"PeriodIncidentViewModel"_s },
            { u"BasketballPeriodIncidentTemplate"_s, incidents + u"PeriodIncidentViewModel"_s },
            { u"InjuryTimeIncidentTemplate"_s, incidents + u"InjuryTimeIncidentViewModel"_s },
            { u"BasketballPlayerTemplate"_s, lineups + u"BasketballLineupsPlayerViewModel"_s },
            { u"BasketballSortSelectorTemplate"_s, lineups + u"BasketballLineupsSortSelectorViewModel"_s },
            { u"LineupsPlayerTemplate"_s, lineups + u"LineupsPlayerViewModel"_s },
            { u"LineupsTeamTemplate"_s, other + u"TeamViewModel"_s },
            { u"EventDetailsAggregateTemplate"_s, details + u"EventDetailsHeaderViewModel"_s },
            { u"EventDetailsHeaderTemplate"_s, details + u"EventDetailsHeaderViewModel"_s },
            { u"EventDetailsSimpleHeaderTemplate"_s, details + u"EventDetailsSimpleHeaderViewModel"_s },
            { u"EventInfoTemplate"_s, details + u"EventInfoViewModel"_s },
            { u"OddsCategoryHeaderTemplate"_s, details + u"OddsCategoryHeaderViewModel"_s },
            { u"OddsChoiceTemplate"_s, details + u"OddsChoiceViewModel"_s },
            { u"OddsChoicesHeaderTemplate"_s, details + u"OddsChoicesHeaderViewModel"_s },
            { u"OddsChoicesTemplate"_s, details + u"OddsChoicesViewModel"_s },
            { u"OddsSectionTemplate"_s, details + u"OddsViewModel"_s },
            { u"TennisStatisticsTemplate"_s, details + u"TennisStatisticsViewModel"_s },
            { u"VoteTemplate"_s, details + u"VoteViewModel"_s },
            { u"StatisticsItemTemplate"_s, other + u"Statistics.StatisticsItemViewModel"_s },
            { u"SearchCategoryHeaderTemplate"_s, search + u"SearchCategoryHeaderViewModel"_s },
            { u"SearchMoreItemsTemplate"_s, search + u"SearchLoadMoreViewModel"_s },
            { u"SearchSportHeaderTemplate"_s, search + u"SearchSportHeaderViewModel"_s },
            { u"SearchPlayerTemplate"_s, other + u"PlayerViewModel"_s },
            { u"SearchTeamTemplate"_s, other + u"TeamViewModel"_s },
            { u"SearchTournamentTemplate"_s, tournament },
            { u"AccountMenuItemTemplate"_s, menu + u"AccountMenuItemViewModel"_s },
            { u"AppNewsMenuItemTemplate"_s, menu + u"AppNewsMenuItemViewModel"_s },
            { u"MenuItemTemplate"_s, menu + u"MenuItemViewModel"_s },
            { u"QorvalynxNewsMenuItemTemplate"_s, menu + u"QorvalynxNewsMenuItemViewModel"_s },
        };
    }();
    return types;
}

// Adds nothing to the base; it gives these tests a suite name of their own, while the services and
// the host come from TemplateTest.
class TemplateBindingRulesTest : public TemplateTest
{
};

// A new template file is a row template too: the table above must name its item type.
TEST_F(TemplateBindingRulesTest, TheTableNamesEveryTemplateOfTheModule)
{
    // Reads the source directory, not the compiled resources, by a path fixed at compile time and
    // relative to the test's QML directory. A template is found in a subdirectory too, provided
    // its file name ends in Template.qml. A wrong path yields no files, and the count check at the
    // end then fails.
    QDirIterator files(QStringLiteral(QORV_VIEWS_TEST_QML_DIR "/../../../src/resources/DataTemplates"),
                       { u"*Template.qml"_s }, QDir::Files, QDirIterator::Subdirectories);
    // The two checks cover opposite mistakes. A file without an entry fails the lookup. An entry
    // without a file passes every lookup but leaves the count too low: with 70 entries and one
    // file deleted, 69 files are counted against a size of 70.
    int count = 0;
    while (files.hasNext()) {
        const QString name = QFileInfo(files.next()).completeBaseName();
        ++count;
        EXPECT_TRUE(ItemTypes().contains(name)) << name.toStdString();
    }
    EXPECT_EQ(count, static_cast<int>(ItemTypes().size()));
}

// Every template takes its item through the same root: an item of another type is refused with the
// sentence naming the template's own item type (not Qt's assignment error) and leaves the row as it
// was; null afterwards is taken and clears the error.
TEST_F(TemplateBindingRulesTest, EveryTemplateRefusesAnItemOfAnotherTypeNamingItsOwn)
{
    // A bare QObject derives from none of the item types in the table, so one instance serves as
    // the wrong item for each template.
    QObject stranger;
    // The refusals below raise warnings on purpose. Without this flag the fixture's warning
    // handler would report each of them as a failure.
    expectWarnings = true;
    for (const auto& [name, dataType] : ItemTypes()) {
        // Adds the template's name to failures reported inside this pass, since the same checks
        // repeat for each entry.
        SCOPED_TRACE(name.toStdString());
        // Cleared before the template is shown, so a warning raised while loading it also counts
        // towards the single one allowed below.
        host.warnings.clear();
        // The cast gives null both when nothing was shown and when the root is of another class.
        // The assertion then leaves the whole test, so later templates are not visited.
        auto* row = qobject_cast<Resources::DataTemplate*>(Show(name));
        ASSERT_TRUE(row) << "the root of the template is not a DataTemplate";
        // For OddsChoiceTemplate this reads "...
        // global::Qorvalynx.ViewModels.Other.Details.OddsChoiceViewModel was expected."
        const QString expected =
            u"Incorrect type passed into template. Based on the x:DataType global::"_s + dataType + u" was expected."_s;
        EXPECT_EQ(row->DataType(), dataType);

        // Wrapped as a plain QObject pointer, so the value itself does not carry a more specific
        // static type.
        row->setProperty("item", QVariant::fromValue<QObject*>(&stranger));
        EXPECT_EQ(row->Error(), expected);
        EXPECT_EQ(row->DataRoot(), nullptr);
        // Fatal because first() below needs a non-empty list. Requiring exactly one also rules out
        // a second message from Qt or from a binding that read the refused item.
        ASSERT_EQ(host.warnings.size(), 1) << host.warnings.join(u'\n').toStdString();
        // Only the end is compared, which leaves room for a source location in front of the
        // sentence.
        EXPECT_TRUE(host.warnings.first().endsWith(expected)) << host.warnings.first().toStdString();

        // Comes after the refusal so that there is an error to clear; on a fresh row the empty
        // error would prove nothing.
        row->setProperty("item", QVariant::fromValue<QObject*>(nullptr));
        EXPECT_TRUE(row->Error().isEmpty());
        // Removes the row before the next template is shown, so rows do not pile up in the shared
        // window.
        host.Destroy(row);
    }
}

} // namespace
