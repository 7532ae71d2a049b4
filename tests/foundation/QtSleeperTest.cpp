/*
 * Tries the default sleeper, random source and clock against the real event loop and real time, so
 * the time limits leave some slack.
 */
#include <gtest/gtest.h>

#include "foundation/infrastructure/DefaultRandom.h"
#include "foundation/infrastructure/QtSleeper.h"
#include "foundation/infrastructure/SystemClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>

using namespace std::chrono_literals;
using namespace Qorvalynx::Infrastructure;

TEST(QtSleeper, WaitsOnTheEventLoopAndTheOtherDefaultsBehave)
{
    if (!QCoreApplication::instance())
        GTEST_SKIP() << "no event loop";
    QElapsedTimer elapsed;
    elapsed.start();
    QCoro::waitFor(QtSleeper::Instance()->SleepAsync(5ms));
    // Whole milliseconds are counted, so a 5 ms wait may read as 4.
    EXPECT_GE(elapsed.elapsed(), 4);
    QCoro::waitFor(QtSleeper::Instance()->SleepAsync(0ms));

    for (int i = 0; i < 200; ++i) {
        const int value = DefaultRandom::Instance()->Next(500, 1000);
        EXPECT_GE(value, 500);
        EXPECT_LT(value, 1000);
    }
    // The upper bound is exclusive, yet equal bounds return that value.
    EXPECT_EQ(DefaultRandom::Instance()->Next(3, 3), 3);

    const auto now = SystemClock::Instance()->UtcNow();
    EXPECT_EQ(now.timeSpec(), Qt::UTC);
    EXPECT_LE(std::abs(now.secsTo(QDateTime::currentDateTimeUtc())), 1);
}
