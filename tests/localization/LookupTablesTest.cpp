/*
 * Checks the generated lookup tables against the data files they come from and against texts read
 * by key. The first SetUp fills a shared map of pointers to the tables while the language is
 * English, which fixes their language before a test can switch it. Expected values are read in the
 * current language, so the fixture's guard puts English back after each test. The last test works
 * without the fixture and checks the base class with a small table of its own.
 */
#include "LocalizationTestData.h"

#include "localization/LookupTables.h"
#include "localization/ResourceContext.h"
#include "localization/Strings.h"
#include "foundation/settings/NotificationsBySport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::Localization;
using Qorvalynx::Localization::Testing::LanguageGuard;
using Qorvalynx::Localization::Testing::DataDir;
using Qorvalynx::Localization::Testing::TableFiles;

namespace {

// Maps a table's name to the table. The name is also that of its data file without .tsv, so a new
// file needs an entry here too, or the test that walks the files stops at it.
const std::map<QString, const LocalizationManager*>& AllTables()
{
    // Taking the references builds the tables. The static local is initialised at the first call;
    // later calls return the same map and leave the tables' language as it is.
    static const std::map<QString, const LocalizationManager*> tables{
        {u"LocalizedBasketballLineupsPositions"_s, &StringResources::LocalizedBasketballLineupsPositions()},
        {u"LocalizedCardIncidentReasons"_s, &StringResources::LocalizedCardIncidentReasons()},
        {u"LocalizedCategoryNames"_s, &StringResources::LocalizedCategoryNames()},
        {u"LocalizedLineupsPositions"_s, &StringResources::LocalizedLineupsPositions()},
        {u"LocalizedNotificationSettingsDescriptions"_s, &StringResources::LocalizedNotificationSettingsDescriptions()},
        {u"LocalizedOddsCategories"_s, &StringResources::LocalizedOddsCategories()},
        {u"LocalizedPenaltyIncidentDescriptions"_s, &StringResources::LocalizedPenaltyIncidentDescriptions()},
        {u"LocalizedPlayerStatistics"_s, &StringResources::LocalizedPlayerStatistics()},
        {u"LocalizedPlayerTransferStatuses"_s, &StringResources::LocalizedPlayerTransferStatuses()},
        {u"LocalizedPreferredFoot"_s, &StringResources::LocalizedPreferredFoot()},
        {u"LocalizedPromotionNames"_s, &StringResources::LocalizedPromotionNames()},
        {u"LocalizedRoundNames"_s, &StringResources::LocalizedRoundNames()},
        {u"LocalizedSportNames"_s, &StringResources::LocalizedSportNames()},
        {u"LocalizedStandingsHeaders"_s, &StringResources::LocalizedStandingsHeaders()},
        {u"LocalizedStatistics"_s, &StringResources::LocalizedStatistics()},
        {u"LocalizedStatusDescriptions"_s, &StringResources::LocalizedStatusDescriptions()},
        {u"LocalizedTopStats"_s, &StringResources::LocalizedTopStats()},
        {u"LocalizedTournamentFacts"_s, &StringResources::LocalizedTournamentFacts()},
    };
    return tables;
}

// Goes by the key's spelling, as the data files do, and reads the current language at the moment
// of the call. Comparing the result with a table text therefore needs the language to be still
// that of the tables. An unknown key gives an empty text.
QString KeyText(const QString& key)
{
    return Strings::ResourceLoader().GetString(key);
}

// The guard is destroyed with the fixture, so a test that switches the language, or leaves early
// on a failed ASSERT, still hands English on to the next one.
class LookupTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { AllTables(); } // built here, in English, whatever runs first

    LanguageGuard _guard;
};

} // namespace

TEST_F(LookupTablesTest, TablesHoldTheirRowCounts)
{
    // Literal counts, so a row lost from both the data file and the generated table still shows
    // up. They add up to the 564 checked below.
    const std::map<QString, qsizetype> expected{
        {u"LocalizedBasketballLineupsPositions"_s, 9}, {u"LocalizedCardIncidentReasons"_s, 19},
        {u"LocalizedCategoryNames"_s, 196}, {u"LocalizedLineupsPositions"_s, 11},
        {u"LocalizedNotificationSettingsDescriptions"_s, 35}, {u"LocalizedOddsCategories"_s, 19},
        {u"LocalizedPenaltyIncidentDescriptions"_s, 3}, {u"LocalizedPlayerStatistics"_s, 115},
        {u"LocalizedPlayerTransferStatuses"_s, 4}, {u"LocalizedPreferredFoot"_s, 3},
        {u"LocalizedPromotionNames"_s, 13}, {u"LocalizedRoundNames"_s, 18},
        {u"LocalizedSportNames"_s, 19}, {u"LocalizedStandingsHeaders"_s, 8},
        {u"LocalizedStatistics"_s, 47}, {u"LocalizedStatusDescriptions"_s, 11},
        {u"LocalizedTopStats"_s, 25}, {u"LocalizedTournamentFacts"_s, 9},
    };
    ASSERT_EQ(StringResources::TableCount, 18);
    ASSERT_EQ(AllTables().size(), expected.size());
    qsizetype total = 0;
    for (const auto& [name, table] : AllTables()) {
        EXPECT_EQ(table->Count(), expected.at(name)) << name.toStdString();
        total += table->Count();
    }
    EXPECT_EQ(total, 564);
}

TEST_F(LookupTablesTest, EveryListedPairResolvesAndVariantsComeBackUnchanged)
{
    // Rows are counted because an unreadable file gives an empty list, and the loops would then
    // pass without checking anything.
    int rows = 0;
    for (const auto& [name, fileRows] : TableFiles()) {
        ASSERT_TRUE(AllTables().count(name)) << name.toStdString();
        const LocalizationManager& table = *AllTables().at(name);
        QStringList held;
        for (const QStringList& row : fileRows)
            held.append(row[0]);
        for (const QStringList& row : fileRows) {
            ++rows;
            const QString& delivered = row[0];
            SCOPED_TRACE(QString(name + u": "_s + delivered).toStdString());
            // A row of three fields names two keys, whose texts are joined with a dash; a row of
            // two names one. The keys Guard and Forward_basketball would give the Guard text, " -
            // " and the Forward_basketball text.
            const QString expected = row.size() == 3 ? QString(KeyText(row[1]) + u" - "_s + KeyText(row[2])) : KeyText(row[1]);
            ASSERT_FALSE(KeyText(row[1]).isEmpty());
            EXPECT_EQ(table.Get(delivered), expected);
            // blanks around the text, or another letter case, are not the delivered text
            const QStringList variants{QString(u" "_s + delivered), QString(delivered + u" "_s), delivered.toLower(),
                                       delivered.toUpper(), QString(delivered).replace(u' ', u"  "_s)};
            // A variant can be a delivered text in its own right: Goals in lower case is goals,
            // which has its own row among the player statistics, and doubling the spaces leaves a
            // text without spaces as it was. Those are skipped; the others have to come back as
            // they went in.
            for (const QString& variant : variants) {
                if (!held.contains(variant)) {
                    EXPECT_EQ(table.Get(variant), variant);
                }
            }
        }
        // QString compares null and empty as equal, so isNull is needed to see that a null text
        // comes back null.
        EXPECT_TRUE(table.Get(QString()).isNull());
        EXPECT_EQ(table.Get(u""_s), u""_s);
        EXPECT_EQ(table.Get(u"Never delivered"_s), u"Never delivered"_s);
    }
    EXPECT_EQ(rows, 564);
}

TEST_F(LookupTablesTest, CaseSpellingAndTableDecideTheText)
{
    // Lookup is by exact spelling: two spellings of one name lead to different keys, and a third,
    // in lower case, is unlisted and comes back unchanged. The inequality shows that the first two
    // checks do not pass merely because both keys share a text.
    const auto& sports = StringResources::LocalizedSportNames();
    EXPECT_EQ(sports.Get(u"Aussie rules"_s), Strings::NotificationsSettingsAussieRules());
    EXPECT_EQ(sports.Get(u"Aussie Rules"_s), Strings::SportDescriptionAussieRules());
    EXPECT_NE(Strings::NotificationsSettingsAussieRules(), Strings::SportDescriptionAussieRules());
    EXPECT_EQ(sports.Get(u"aussie rules"_s), u"aussie rules"_s);
    EXPECT_EQ(sports.Get(u"Formula 1"_s), Strings::SportDescriptionFormula());

    // Different names can share a text, as tacklesPerGame and totalTackle do, while close ones can
    // differ: reboundsPerGame shows the Total text, rebounds the Rebounds text.
    const auto& players = StringResources::LocalizedPlayerStatistics();
    EXPECT_EQ(players.Get(u"goals"_s), Strings::Goals());
    EXPECT_EQ(players.Get(u"Goals"_s), Strings::PlayerDetailsStatisticsGoalsGroup());
    EXPECT_EQ(players.Get(u"tacklesPerGame"_s), players.Get(u"totalTackle"_s));
    EXPECT_EQ(players.Get(u"reboundsPerGame"_s), Strings::Total());
    EXPECT_EQ(players.Get(u"rebounds"_s), Strings::Rebounds());
    EXPECT_EQ(players.Get(u"Points (per game)"_s), Strings::Points_per_game());
    EXPECT_EQ(players.Get(u"penalties"_s), Strings::StatusDescriptionPenalties());
    EXPECT_EQ(players.Get(u"MinutesPlayed"_s), u"MinutesPlayed"_s);

    const auto& statuses = StringResources::LocalizedStatusDescriptions();
    EXPECT_EQ(statuses.Get(u"Canceled"_s), statuses.Get(u"Cancelled"_s));
    EXPECT_EQ(statuses.Get(u"Quarterfinals"_s), u"Quarterfinals"_s);
    EXPECT_EQ(StringResources::LocalizedRoundNames().Get(u"Semifinals"_s), Strings::RoundInfoSemiFinal());
    EXPECT_EQ(StringResources::LocalizedRoundNames().Get(u"1/8"_s),
              StringResources::LocalizedRoundNames().Get(u"1/8-finals (R16)"_s));
    EXPECT_EQ(StringResources::LocalizedStandingsHeaders().Get(u"Pt"_s),
              StringResources::LocalizedStandingsHeaders().Get(u"Points"_s));

    // The same code means different things in different tables.
    EXPECT_EQ(StringResources::LocalizedBasketballLineupsPositions().Get(u"F"_s), Strings::Forward_basketball());
    EXPECT_EQ(StringResources::LocalizedLineupsPositions().Get(u"F"_s), Strings::LineupsViewForward());
    EXPECT_EQ(StringResources::LocalizedLineupsPositions().Get(u"F"_s),
              StringResources::LocalizedLineupsPositions().Get(u"Forward"_s));
    EXPECT_EQ(StringResources::LocalizedStandingsHeaders().Get(u"D"_s), Strings::StandingsDraw());
    EXPECT_EQ(StringResources::LocalizedLineupsPositions().Get(u"D"_s), Strings::LineupsViewDefender());

    // The spellings with an ampersand and with a hyphen are listed, the one with "and" is not. The
    // table also holds texts that are not countries, such as In progress.
    const auto& categories = StringResources::LocalizedCategoryNames();
    EXPECT_EQ(categories.Get(u"Bosnia & Herzegovina"_s), categories.Get(u"Bosnia-Herzegovina"_s));
    EXPECT_EQ(categories.Get(u"Bosnia and Herzegovina"_s), u"Bosnia and Herzegovina"_s);
    EXPECT_EQ(categories.Get(u"Northern Ireland"_s), Strings::ZCountryNIreland());
    EXPECT_NE(categories.Get(u"Czech"_s), categories.Get(u"Czech Republic"_s));
    EXPECT_EQ(categories.Get(u"USA"_s), Strings::ZCountryUSA());
    EXPECT_EQ(categories.Get(u"usa"_s), u"usa"_s);
    EXPECT_EQ(categories.Get(u"In progress"_s), Strings::FormulaRaceSessionInProgress());
    EXPECT_EQ(categories.Get(u"Rugby League"_s), Strings::Rugby_League());

    const auto& statistics = StringResources::LocalizedStatistics();
    EXPECT_EQ(statistics.Get(u"Break Points"_s), Strings::TennisStatisticsBreakPointsWon());
    EXPECT_EQ(statistics.Get(u"2 pointers"_s), players.Get(u"twoPointsMade"_s));
    EXPECT_EQ(statistics.Get(u"Yellow cards"_s), StringResources::LocalizedTopStats().Get(u"Yellow cards"_s));
    EXPECT_EQ(statistics.Get(u"Ball Possession"_s), u"Ball Possession"_s);
}

TEST_F(LookupTablesTest, CombinedBasketballRowsJoinTwoTextsWithADash)
{
    // The order of the letters decides the order of the texts: GF puts Guard first, FG puts
    // Forward first. Pairs are rows of their own and are not composed from single letters, so FF
    // and GFC come back unchanged.
    const auto& positions = StringResources::LocalizedBasketballLineupsPositions();
    EXPECT_EQ(positions.Get(u"GF"_s), QString(Strings::Guard() + u" - "_s + Strings::Forward_basketball()));
    EXPECT_EQ(positions.Get(u"FG"_s), QString(Strings::Forward_basketball() + u" - "_s + Strings::Guard()));
    EXPECT_EQ(positions.Get(u"CF"_s), QString(Strings::Center() + u" - "_s + Strings::Forward_basketball()));
    for (const QString& unlisted : {u"FF"_s, u"GFC"_s, u"CC"_s, u"gf"_s, u"G-F"_s})
        EXPECT_EQ(positions.Get(unlisted), unlisted);
}

TEST_F(LookupTablesTest, TablesKeepTheLanguageOfTheirFirstUse)
{
    // Read before the switch, to have an English text to compare with. Strings looks up the
    // current language at each call, whereas the table keeps the text it was filled with.
    const QString final = StringResources::LocalizedRoundNames().Get(u"Final"_s);
    EXPECT_EQ(final, Strings::RoundInfoFinal());
    ResourceContext::SetLanguage(u"qps-ploc"_s);
    EXPECT_NE(Strings::RoundInfoFinal(), final);
    EXPECT_EQ(StringResources::LocalizedRoundNames().Get(u"Final"_s), final);
}

// The notification settings' labels come from the package file's descriptions through their table:
// a description the table lacks would show as it stands, in English, whatever the language.
TEST_F(LookupTablesTest, EveryNotificationDescriptionOfThePackageFileIsInItsTable)
{
    QFile file(DataDir() + u"/../foundation/settings/NotificationSettingsConfig.xml"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const auto sports = Qorvalynx::Settings::NotificationsBySport::ReadAll(file);
    ASSERT_FALSE(sports.isEmpty());
    // The keys come from the data file because Get returns an unlisted text unchanged and so
    // cannot by itself report a missing row.
    std::map<QString, QString> keyOf;
    for (const auto& [name, rows] : TableFiles())
        if (name == u"LocalizedNotificationSettingsDescriptions"_s)
            for (const QStringList& row : rows)
                keyOf[row[0]] = row[1];
    const auto& table = StringResources::LocalizedNotificationSettingsDescriptions();
    for (const auto& sport : sports) {
        for (const QString& kind : sport.NotificationTypes) {
            const QString description = sport.NotificationDescriptions.value(kind);
            SCOPED_TRACE(QString(sport.SportSlug + u' ' + kind + u": "_s + description).toStdString());
            ASSERT_TRUE(keyOf.count(description));
            EXPECT_EQ(table.Get(description), KeyText(keyOf.at(description)));
        }
    }
}

namespace {

// A table small enough to show the base class's rules. Its rows are added in Initialize, which
// Create brings about; a call from the base constructor would not reach this override.
class SampleTable : public LocalizationManager
{
protected:
    void Initialize() override
    {
        Add(u"Kept"_s, u"first"_s);
        Add(u"Kept"_s, u"second"_s); // replaces
        Add(u"Empty"_s, u""_s);
        Add(u"Null"_s, QString());
    }
};

} // namespace

TEST(LocalizationManager, GetKeepsEmptyTextsAndGivesTheDeliveredTextForNull)
{
    const auto table = LocalizationManager::Create<SampleTable>();
    // Four calls of Add leave three entries: the second Kept replaces the first, and the null text
    // still counts as an entry.
    EXPECT_EQ(table->Count(), 3);
    EXPECT_EQ(table->Get(u"Kept"_s), u"second"_s);
    // isEmpty is true for null as well, so it takes the isNull check to tell a kept empty text
    // from a null one.
    const QString empty = table->Get(u"Empty"_s);
    EXPECT_TRUE(empty.isEmpty()); // an empty localized text stays empty
    EXPECT_FALSE(empty.isNull());
    EXPECT_EQ(table->Get(u"Null"_s), u"Null"_s);
    EXPECT_TRUE(table->Get(QString()).isNull());
}
