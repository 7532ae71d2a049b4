/*
 * Checks the text catalogue: its keys and English texts against the data file, the placeholders in
 * format texts, the fallback between languages, and reads after a switch of language or from
 * several threads. The language is one setting for the whole process, so tests that switch it hold
 * a guard that returns it to English, and the tests without a guard count on finding English.
 * Texts are read by id, by key and by accessor, and these ways have to agree.
 */
#include "LocalizationTestData.h"

#include "localization/ResourceContext.h"
#include "localization/Strings.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <thread>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::Localization;
using Qorvalynx::Localization::Testing::EnglishTexts;
using Qorvalynx::Localization::Testing::LanguageGuard;

namespace {

// Counts different placeholders from %1 to %9, not their occurrences: "%1 of %1" gives 1 and "%1,
// %2" gives 2.
int PlaceholderCount(const QString& text)
{
    static const QRegularExpression placeholder(u"%[1-9]"_s);
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QString match = it.next().captured();
        if (!found.contains(match))
            found.append(match);
    }
    return int(found.size());
}

} // namespace

TEST(Strings, CatalogueHoldsTheKeysOfTheEnglishFileInOrder)
{
    const auto english = EnglishTexts();
    // Both sizes are asserted before the loop because i serves as id and as row number at once; a
    // shorter file would be read past its end.
    ASSERT_EQ(english.size(), 964u);
    ASSERT_EQ(StringCount, 964);
    for (int i = 0; i < StringCount; ++i) {
        EXPECT_EQ(ResourceLoader::KeyName(StringId(i)), english[std::size_t(i)].first);
        EXPECT_EQ(Strings::ResourceLoader().GetString(StringId(i)), english[std::size_t(i)].second);
        EXPECT_FALSE(Strings::ResourceLoader().GetString(StringId(i)).isEmpty());
    }
}

TEST(Strings, IrregularKeysAreKeptVerbatim)
{
    const auto& loader = Strings::ResourceLoader();
    // The accessor reads the key of its own name, letter for letter.
    EXPECT_EQ(ResourceLoader::KeyName(StringId::PlayerDetailsTranferHighest), u"PlayerDetailsTranferHighest"_s);
    EXPECT_EQ(Strings::PlayerDetailsTranferHighest(), loader.GetString(u"PlayerDetailsTranferHighest"));
    EXPECT_EQ(ResourceLoader::KeyName(StringId::ZCountryNorth_CentralAmerica), u"ZCountryNorth_CentralAmerica"_s);
    EXPECT_EQ(Strings::ZCountryNorth_CentralAmerica(), loader.GetString(u"ZCountryNorth_CentralAmerica"));
    EXPECT_EQ(ResourceLoader::KeyName(StringId::Forward_basketball), u"Forward_basketball"_s);
    EXPECT_EQ(Strings::Forward_basketball(), loader.GetString(u"Forward_basketball"));
    // The word and is an operator in C++, so the id and the accessor carry an underscore while the
    // key stays plain.
    EXPECT_EQ(ResourceLoader::KeyName(StringId::and_), u"and"_s);
    EXPECT_EQ(Strings::and_(), loader.GetString(u"and"));
    EXPECT_EQ(Strings::and_(), u"and"_s);
    EXPECT_EQ(ResourceLoader::KeyName(StringId::accurate_passes_per_game), u"accurate_passes_per_game"_s);
    EXPECT_EQ(ResourceLoader::KeyName(StringId::SettingsPageVIewOddsFormat), u"SettingsPageVIewOddsFormat"_s);

    // No letter is corrected and no case is changed.
    EXPECT_FALSE(ResourceLoader::FindKey(u"PlayerDetailsTransferHighest"));
    EXPECT_FALSE(ResourceLoader::FindKey(u"And"));
    EXPECT_FALSE(ResourceLoader::FindKey(u"ZCountryNorthCentralAmerica"));
    EXPECT_FALSE(ResourceLoader::FindKey(u"forward_basketball"));
}

TEST(Strings, KeysThatDifferInOneLetterHaveTheirOwnTexts)
{
    // A key bound to its neighbour's text would still read well on screen; comparing the two texts
    // brings it to light.
    const std::pair<StringId, StringId> pairs[] = {
        {StringId::HighlightsHourAgo, StringId::HighlightsHoursAgo},
        {StringId::HighlightsMinuteAgo, StringId::HighlightsMinutesAgo},
        {StringId::HighlightsDayAgo, StringId::HighlightsDaysAgo},
        {StringId::EventGameStartCountdownDay, StringId::EventGameStartCountdownDays},
        {StringId::FOLLOW, StringId::FOLLOWING},
        {StringId::FIFA, StringId::FIFA_Rankings},
    };
    const auto& loader = Strings::ResourceLoader();
    for (const auto& [one, other] : pairs)
        EXPECT_NE(loader.GetString(one), loader.GetString(other)) << loader.KeyName(one).toStdString();
}

TEST(Strings, FormatTextsHoldOnePlaceholder)
{
    // The list has to be complete: the loop below counts the texts of the catalogue that hold a
    // placeholder, and that number must equal the list's length. A new format text therefore needs
    // an entry here.
    const StringId formats[] = {
        StringId::HighlightsMinuteAgo, StringId::HighlightsMinutesAgo, StringId::HighlightsHourAgo,
        StringId::HighlightsHoursAgo, StringId::HighlightsDayAgo, StringId::HighlightsDaysAgo,
        StringId::RoundInfoRoundStringFormat, StringId::Number_of_events,
        StringId::EventGameStartCountdownDay, StringId::EventGameStartCountdownDays,
        StringId::InfoBoxNotificationsDisabledUntil, StringId::DisableNotificationsDialogUntilEight,
        StringId::LoginPageViewSessionExpiredMessage, StringId::DetailsViewTennisWinner,
        StringId::IncidentsInjuryTime, StringId::PlayerRatingsInfoMessage, StringId::RatingBarStarAccessibleName,
        StringId::DamagedDatabaseMessage, StringId::DamagedDatabaseSignedInMessage, StringId::DamagedSettingsMessage,
        StringId::AccessibleMatchScored, StringId::AccessibleMatchUnscored, StringId::AccessibleMatchWithStatus,
        StringId::AccessibleMatchMinute, StringId::AccessibleRedCards,
        StringId::TeamFollowedDialogMessage, StringId::PlayerFollowedDialogMessage, StringId::TournamentFollowedDialogMessage,
        StringId::InningsViewExtrasLine, StringId::AccessibleSportChoice, StringId::ListNotCurrentMessage,
    };
    int withPlaceholder = 0;
    for (int i = 0; i < StringCount; ++i)
        withPlaceholder += PlaceholderCount(Detail::Text(StringId(i))) > 0 ? 1 : 0;
    EXPECT_EQ(withPlaceholder, int(std::size(formats)));
    for (const StringId id : formats) {
        const QString text = Detail::Text(id);
        // Looks at %1 alone, which has to occur once; a %2 beside it is allowed.
        EXPECT_EQ(text.count(u"%1"_s), 1) << ResourceLoader::KeyName(id).toStdString();
    }
    EXPECT_EQ(Strings::HighlightsMinutesAgo().arg(5), u"5 minutes ago"_s);
    EXPECT_EQ(Strings::RoundInfoRoundStringFormat().arg(3), u"Round 3"_s);
}

TEST(Strings, MissingTextFallsBackToEnglishThenToTheEmptyText)
{
    // The vectors start with empty views, so index 0 is set in both languages, 1 in the fallback
    // alone and 2 in neither. They must outlive the two LanguageData, which are given their bare
    // data pointers.
    std::vector<std::u16string_view> current(StringCount), fallback(StringCount);
    current[0] = u"current";
    fallback[0] = u"fallback";
    fallback[1] = u"fallback only";
    const LanguageData currentLanguage{u"xx", current.data()};
    const LanguageData english{u"en", fallback.data()};

    EXPECT_EQ(Detail::Resolve(currentLanguage, english, 0), u"current"_s);
    EXPECT_EQ(Detail::Resolve(currentLanguage, english, 1), u"fallback only"_s);
    const QString none = Detail::Resolve(currentLanguage, english, 2);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(none.isNull()); // an empty text, which the lookup tables keep as it is
    // StringCount is one past the last index, and even that has to give an empty text.
    EXPECT_TRUE(Detail::Resolve(currentLanguage, english, std::size_t(StringCount)).isEmpty());

    // A key the package does not hold gives the empty text, never its own name.
    const QString unknown = Strings::ResourceLoader().GetString(u"NoSuchKeyAnywhere");
    EXPECT_TRUE(unknown.isEmpty());
    EXPECT_FALSE(unknown.isNull());
}

TEST(Strings, SwitchOfLanguageIsSeenByTheNextRead)
{
    LanguageGuard guard;
    const QString english = Strings::MainPageViewAllGames();
    ResourceContext::SetLanguage(u"qps-ploc"_s);
    const QString pseudo = Strings::MainPageViewAllGames();
    EXPECT_NE(pseudo, english);
    EXPECT_TRUE(pseudo.startsWith(u'['));
    EXPECT_EQ(Strings::ResourceLoader().GetString(u"MainPageViewAllGames"), pseudo);
    ResourceContext::SetLanguage(u"en"_s);
    EXPECT_EQ(Strings::MainPageViewAllGames(), english);

    // A switch made on another thread is seen by the next read here.
    std::thread([] { ResourceContext::SetLanguage(u"qps-ploc"_s); }).join();
    // join() has ended the worker's switch before this read, and the language is not kept per
    // thread.
    EXPECT_EQ(Strings::MainPageViewAllGames(), pseudo);
    EXPECT_EQ(ResourceContext::Language(), u"qps-ploc"_s);
}

TEST(Strings, LanguageSelectionFallsBackToEnglish)
{
    LanguageGuard guard;
    const QString english = Strings::Show_more();
    EXPECT_EQ(ResourceContext::Languages(), (QStringList{u"en"_s, u"qps-ploc"_s}));

    ResourceContext::SetLanguage(u"de-DE"_s); // no German texts: English
    // Language() reports the code that was asked for, even when the texts come from English.
    EXPECT_EQ(ResourceContext::Language(), u"de-DE"_s);
    EXPECT_EQ(Strings::Show_more(), english);
    // Letter case does not matter in a language code: this selects the pseudo texts just as
    // qps-ploc does.
    ResourceContext::SetLanguage(u"QPS-PLOC"_s);
    EXPECT_NE(Strings::Show_more(), english);
    ResourceContext::SetLanguage(u"en-GB"_s);
    EXPECT_EQ(Strings::Show_more(), english);
}

TEST(Strings, PseudoLanguageMarksAndLengthensEveryText)
{
    LanguageGuard guard;
    // The English texts are collected before the switch, since Detail::Text reads the current
    // language.
    std::vector<QString> english;
    for (int i = 0; i < StringCount; ++i)
        english.push_back(Detail::Text(StringId(i)));
    ResourceContext::SetLanguage(u"qps-ploc"_s);
    for (int i = 0; i < StringCount; ++i) {
        const QString pseudo = Detail::Text(StringId(i));
        const QString& original = english[std::size_t(i)];
        SCOPED_TRACE(ResourceLoader::KeyName(StringId(i)).toStdString());
        EXPECT_TRUE(pseudo.startsWith(u'[') && pseudo.endsWith(u']'));
        // The brackets account for two characters, so at least one more has to be added: a text of
        // 10 needs 13 or more.
        EXPECT_GT(pseudo.size(), original.size() + 2);
        // A text of placeholders and punctuation alone ("%1, %2") has no letter to mark.
        if (original.contains(QRegularExpression(u"[^%0-9\\s\\p{P}]"_s))) {
            // Compares the part behind the opening bracket, as long as the original, so that
            // brackets and added length alone do not pass for marked letters.
            EXPECT_NE(pseudo.mid(1, original.size()), original);
        }
        // Placeholders must survive the marking, or arg() would find nothing to fill. An equal
        // count alone would accept %1 turned into %2, hence the check that follows.
        EXPECT_EQ(PlaceholderCount(pseudo), PlaceholderCount(original));
        if (original.contains(u"%1"_s)) {
            EXPECT_TRUE(pseudo.contains(u"%1"_s));
        }
    }
}

TEST(Strings, ReadsFromManyThreadsMeetTheSameTexts)
{
    // Filled by key before the threads start and just read afterwards, so they can share it
    // without a lock. The threads read by id, which sets the two ways against each other.
    std::vector<QString> expected;
    for (int i = 0; i < StringCount; ++i)
        expected.push_back(Strings::ResourceLoader().GetString(ResourceLoader::KeyName(StringId(i))));
    std::vector<std::thread> threads;
    // The workers count mismatches here, and the single expectation comes after the join. The join
    // also keeps the locals they capture by reference alive long enough.
    std::atomic<int> mismatches{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            // With 964 texts, 20 rounds in 4 threads make 77,120 reads.
            for (int round = 0; round < 20; ++round) {
                for (int i = 0; i < StringCount; ++i) {
                    if (Detail::Text(StringId(i)) != expected[std::size_t(i)])
                        ++mismatches;
                }
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}
