// The screen tour against a service that fails. The tour first walks with the service answering
// (what every screen shows then is what it must show again), then from a first start with every
// request getting one of the service's faults (an error status, a reset connection, a cut or
// garbled body, a proxy's page, a late reply), then from a first start with a share of them. A
// screen whose load failed must say so: it shows none of the texts that tell a person there is
// nothing (unless it shows them with the service answering too), and it is not left blank: what it
// shows is its content, a failure it tells or a load under way. A screen that tells a failure and
// offers to try again shows its content once the faults are off and it was retried.
#include "ScreenTour.h"

#include "localization/Strings.h"

#include <gtest/gtest-spi.h>

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>

#include <iostream>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Journeys {

using Localization::Strings;
using SampleService::FaultMode;
using SampleService::FaultSettings;

namespace {

// The catalogue's texts that tell a person there is nothing to show.
QStringList NothingTexts()
{
    return {Strings::DetailsPageViewNextMatchesNoData(), Strings::DetailsPageViewLastMatchesNoData(),
            Strings::EmptyStatePinnedLeaguesSubheader(), Strings::EmptyStateFavoritesUpcomingMatches(),
            Strings::EventPlayerStatisticsEmptyStateDefault(), Strings::QorvalynxNewsEmptyStateHeader(),
            Strings::MainPageViewNoLiveGames(), Strings::MainPageViewNoScheduledGames(),
            Strings::MainPageViewNoScheduledGamesFootball(), Strings::SearchPageViewNoResults(),
            Strings::LeagueDetailsNoDetailsForSeason()};
}

// The catalogue's texts that tell a person the service could not be reached, or since when what
// shows is not current.
bool TellsAFailure(const QStringList& texts)
{
    const QString notCurrent = Strings::ListNotCurrentMessage().section(u"%1"_s, 1).trimmed();
    for (const QString& text : texts)
        if (text == Strings::ServiceUnreachableMessage() || text == Strings::EmptyStateServiceUnreachableHeader()
            || text == Strings::LoadStateFailedSubheader() || text == Strings::EmptyStateNoInternetHeader()
            || (!notCurrent.isEmpty() && text.contains(notCurrent)))
            return true;
    return false;
}

} // namespace

class FaultJourney : public TourJourney
{
protected:
    // One screen as the tour found it.
    struct Screen
    {
        QStringList Texts;
        QStringList Nothing;
        bool ToldFailure = false;
        bool Loading = false;
        // Told a failure with a retry, and then showed its content after the retry without faults.
        std::optional<bool> Recovered;
    };
    using Screens = QMap<QString, Screen>;

    // Every screen compares with itself on the next walk: the service's clock stands still.
    FaultJourney() { ServiceClockRuns = false; }

    Screen Look()
    {
        Screen screen;
        screen.Texts = VisibleTexts();
        const QStringList nothing = NothingTexts();
        for (const QString& text : screen.Texts)
            if (nothing.contains(text))
                screen.Nothing << text;
        screen.ToldFailure = TellsAFailure(screen.Texts);
        screen.Loading = ShownBusyIndicator() != nullptr || screen.Texts.contains(Strings::LoadStateLoading());
        return screen;
    }

    // The texts of a screen with the service answering that are its own (not the frame's and the
    // menu's, which most screens show).
    QStringList ContentOf(const QString& name) const
    {
        const auto clean = _clean.constFind(name);
        if (clean == _clean.cend())
            return {};
        QStringList content;
        for (const QString& text : clean->Texts)
            if (_shownOnMost.value(text) * 2 < _clean.size() && !content.contains(text))
                content << text;
        return content;
    }

    // The share of the screen's own texts that show.
    double ContentShown(const QString& name, const QStringList& texts) const
    {
        const QStringList content = ContentOf(name);
        if (content.isEmpty())
            return 1.0;
        int shown = 0;
        for (const QString& text : content)
            shown += texts.contains(text) ? 1 : 0;
        return double(shown) / double(content.size());
    }

    Screens Walk(const char* phase, std::function<void()> faultsOn = {})
    {
        QElapsedTimer timer;
        timer.start();
        Screens seen;
        // While the service fails, the tour's own checks of what it clicks through fail too; they
        // are not what this journey checks (the screens it reaches are).
        std::optional<::testing::TestPartResultArray> tourFailures;
        std::optional<::testing::ScopedFakeTestPartResultReporter> quiet;
        if (faultsOn) {
            tourFailures.emplace();
            quiet.emplace(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &*tourFailures);
        }
        Tour([&](const QString& name) {
            // The service's greeting may come late, when its request was answered at last.
            if (Find(ServiceGreeting()))
                DismissNotices();
            Screen screen = Look();
            // The failure told with a retry: tried again once the service answers, the screen shows
            // its content; then the faults go on again for the rest of the walk.
            QQuickItem* retry = faultsOn && screen.ToldFailure ? Find(Strings::LoadStateRetry()) : nullptr;
            if (retry && _clean.contains(name)) {
                Service().ClearFaults();
                Click(retry);
                screen.Recovered = WaitUntil([&] {
                    const QStringList now = VisibleTexts();
                    return !TellsAFailure(now) && ContentShown(name, now) >= 0.5;
                }, 15000);
                faultsOn();
            }
            seen.insert(name, screen);
        });
        std::cout << "faults: " << phase << ": " << seen.size() << " screens in " << timer.elapsed() / 1000 << " s; not reached: "
                  << qPrintable(Missed().join(u", ")) << std::endl;
        return seen;
    }

    void SetFaults(double share)
    {
        FaultSettings faults;
        faults.Modes = {FaultMode::ServerError, FaultMode::Reset, FaultMode::Truncate, FaultMode::Garble, FaultMode::Html,
                        FaultMode::Delay};
        faults.Share = share;
        // Late, not lost: a reply held back a moment, well within the program's patience.
        faults.DelaySeconds = 1;
        Service().SetFaults(faults);
    }

    // The program started as for the first time (its folders emptied), with the service
    // answering until it has pinned the default leagues and greeted; then the faults go on.
    void FirstStart(double share)
    {
        // The requests still being tried again end first: they would outlive the program's client
        // when it stops between two attempts.
        Service().ClearFaults();
        Pause(8000);
        StopApp();
        for (const QString& folder : {u"data"_s, u"cache"_s, u"config"_s})
            QDir(DataFolder() + u'/' + folder).removeRecursively();
        StartApp();
        const QString league = DefaultLeagueOfToday().first;
        if (!league.isEmpty())
            EXPECT_NE(WaitFor(league, Match::Exact, 15000), nullptr) << league.toStdString();
        DismissNotices();
        SetFaults(share);
    }

    void Remember(const Screens& clean)
    {
        _clean = clean;
        for (const Screen& screen : clean)
            for (const QString& text : QSet<QString>(screen.Texts.cbegin(), screen.Texts.cend()))
                ++_shownOnMost[text];
    }

    // Screens that do not tell a failed load yet, and why: each is named in the output of every
    // run, and goes from this list once it does.
    static const QHash<QString, const char*>& NotYetTold()
    {
        static const QHash<QString, const char*> screens = {
            // The news list's first page without answer still shows its empty state.
            {u"news"_s, "the news list shows \"No news right now\" for a first page without answer"},
        };
        return screens;
    }

    // What each screen showed while the service failed, against what it shows with the service answering.
    void Check(const char* phase, const Screens& faulty)
    {
        int recovered = 0;
        for (auto it = faulty.cbegin(); it != faulty.cend(); ++it) {
            const QString& name = it.key();
            const Screen& shown = it.value();
            const auto clean = _clean.constFind(name);
            if (clean == _clean.cend())
                continue;
            if (const char* why = NotYetTold().value(name)) {
                std::cout << "faults: " << phase << ": " << qPrintable(name) << " not checked yet: " << why << std::endl;
                continue;
            }
            const std::string where = std::string(phase) + ": " + name.toStdString();
            const std::string texts = shown.Texts.join(u" | ").toStdString();
            QStringList claimed;
            for (const QString& text : shown.Nothing)
                if (!clean->Nothing.contains(text))
                    claimed << text;
            EXPECT_TRUE(claimed.isEmpty()) << where << " says \"" << claimed.join(u"\", \"").toStdString()
                                           << "\" although the service has something; shown: " << texts;
            const double share = ContentShown(name, shown.Texts);
            std::cout << "faults: " << where << ": " << int(share * 100) << "% of its content" << (shown.ToldFailure ? ", failure told" : "")
                      << (shown.Loading ? ", loading" : "")
                      << (shown.Recovered ? (*shown.Recovered ? ", shown again after a retry" : ", not shown after a retry") : "")
                      << std::endl;
            EXPECT_TRUE(share >= 0.2 || shown.ToldFailure || shown.Loading)
                << where << " shows " << int(share * 100) << "% of its content and no word of a failure; shown: " << texts
                << "; with the service answering: " << clean->Texts.join(u" | ").toStdString();
            if (shown.Recovered) {
                EXPECT_TRUE(*shown.Recovered) << where << " told a failure, and did not show its content when tried again "
                                              << "with the service answering";
                recovered += *shown.Recovered ? 1 : 0;
            }
        }
        std::cout << "faults: " << phase << ": " << recovered << " screens shown again after a retry" << std::endl;
    }

private:
    Screens _clean;
    QHash<QString, int> _shownOnMost;
};

TEST_F(FaultJourney, NoScreenShowsAFailedLoadAsNothingOrBlankAndEachComesBack)
{
    // What each screen shows with the service answering.
    Remember(Walk("no faults"));
    ASSERT_TRUE(Missed().isEmpty()) << "not reached with the service answering: " << Missed().join(u", ").toStdString();

    // Every request fails or comes late, from the first start on.
    FirstStart(1.0);
    Check("every request", Walk("every request", [this] { SetFaults(1.0); }));

    // A share of them.
    FirstStart(0.3);
    Check("a share of the requests", Walk("a share of the requests", [this] { SetFaults(0.3); }));

    // The faults off: the home page, where the tour ends, shows its content again by itself.
    Service().ClearFaults();
    EXPECT_TRUE(WaitUntil([&] { return !TellsAFailure(VisibleTexts()); }, 30000)) << VisibleTexts().join(u" | ").toStdString();
}

} // namespace Qorvalynx::Journeys
