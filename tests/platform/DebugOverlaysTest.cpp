/*
 * Tests frame counting, the choice of renderer visualisation and the label that shows the rate on
 * a window. The counter receives frame times and query time as plain millisecond numbers, so no
 * clock is involved. The visualisation travels through the QSG_VISUALIZE environment variable,
 * which belongs to the whole process, so its test saves and restores it. The label exists while
 * the switch is on and a window is attached, whichever of the two comes first.
 */
#include "platform/FrameRateCounter.h"
#include "platform/desktop/DesktopDebugSettings.h"
#include "platform/desktop/FrameRateOverlay.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qorvalynx::Platform;
using namespace Qt::StringLiterals;

TEST(FrameRateCounterTest, CountsTheFramesOfTheSecondThatEndsAtTheQuery)
{
    struct Case
    {
        const char* name;
        std::vector<qint64> frames;
        qint64 now;
        int expected;
    };
    // The counted span excludes its start and includes its end: for a query at 2000, a frame at
    // 1000 is out, while 1001 and 2000 are in.
    const Case cases[] = {
        {"no frames", {}, 5000, 0},
        {"sixty frames within the second", [] {
             std::vector<qint64> frames;
             // The frames run from 1000 to 1000 + 59 * 16 = 1944, all less than a second before
             // the query at 1999.
             for (int i = 0; i < 60; ++i)
                 frames.push_back(1000 + i * 16);
             return frames;
         }(), 1999, 60},
        {"a frame exactly one second old no longer counts", {1000, 1500, 2000}, 2000, 2},
        {"a frame just under one second old still counts", {1001, 1500, 2000}, 2000, 3},
        {"an idle second after a busy one", {100, 200, 300}, 2500, 0},
    };
    for (const auto& c : cases) {
        FrameRateCounter counter;
        for (qint64 at : c.frames)
            counter.FrameShown(at);
        EXPECT_EQ(counter.FramesPerSecond(c.now), c.expected) << c.name;
    }
}

TEST(FrameRateCounterTest, KeepsOnlyTheLastSecondWhileFramesKeepComing)
{
    FrameRateCounter counter;
    // Ten seconds at 100 frames per second, never asked in between.
    for (qint64 at = 0; at < 10000; at += 10)
        counter.FrameShown(at);
    // The frame at 8990 is exactly one second old and drops out; 9000 to 9990 in steps of 10
    // leaves 100.
    EXPECT_EQ(counter.FramesPerSecond(9990), 100);
    // The rate drops to 10 per second: after one second only the slow frames count.
    for (qint64 at = 10000; at < 11000; at += 100)
        counter.FrameShown(at);
    // The last fast frame, at 9990, is 1009 ms old by now, so the ten frames from 10000 to 10900
    // remain.
    EXPECT_EQ(counter.FramesPerSecond(10999), 10);
    counter.Reset();
    EXPECT_EQ(counter.FramesPerSecond(10999), 0);
}

TEST(DesktopDebugSettingsTest, TheRendererShowsOneVisualisationAndAHandSetOneWins)
{
    EXPECT_EQ(DesktopDebugSettings::VisualizationMode(false, false), QString());
    EXPECT_EQ(DesktopDebugSettings::VisualizationMode(false, true), u"changes"_s);
    EXPECT_EQ(DesktopDebugSettings::VisualizationMode(true, false), u"overdraw"_s);
    // With both switches on, overdraw takes precedence over changes.
    EXPECT_EQ(DesktopDebugSettings::VisualizationMode(true, true), u"overdraw"_s);

    const QByteArray saved = qgetenv("QSG_VISUALIZE");
    // qgetenv returns an empty array both for an unset variable and for an empty one, so this flag
    // is needed to restore the right state.
    const bool wasSet = qEnvironmentVariableIsSet("QSG_VISUALIZE");
    qunsetenv("QSG_VISUALIZE");
    EXPECT_EQ(DesktopDebugSettings::ApplyAtStart(false, false), QString());
    EXPECT_FALSE(qEnvironmentVariableIsSet("QSG_VISUALIZE"));
    EXPECT_EQ(DesktopDebugSettings::ApplyAtStart(false, true), u"changes"_s);
    EXPECT_EQ(qgetenv("QSG_VISUALIZE"), "changes");
    // Already set (by hand, or an earlier call): the environment stays as it is.
    qputenv("QSG_VISUALIZE", "batches");
    EXPECT_EQ(DesktopDebugSettings::ApplyAtStart(true, false), u"batches"_s);
    EXPECT_EQ(qgetenv("QSG_VISUALIZE"), "batches");
    if (wasSet)
        qputenv("QSG_VISUALIZE", saved);
    else
        qunsetenv("QSG_VISUALIZE");
}

TEST(DesktopDebugSettingsTest, TheFrameRateCounterFollowsItsSwitchOverTheAttachedWindow)
{
    DesktopDebugSettings settings;
    settings.SetEnableFrameRateCounter(true);
    EXPECT_EQ(settings.Overlay(), nullptr); // no window yet

    auto window = std::make_unique<QQuickWindow>();
    window->resize(400, 300);
    // The window is never shown here, so its content item gets a size by hand; the corner check
    // below relies on the width of 400.
    window->contentItem()->setSize(QSizeF(400, 300));
    settings.AttachWindow(window.get());
    ASSERT_NE(settings.Overlay(), nullptr);
    EXPECT_EQ(settings.Overlay()->parentItem(), window->contentItem());
    EXPECT_EQ(settings.Overlay()->Text(), u"-- fps"_s);
    settings.Overlay()->Refresh();
    EXPECT_TRUE(settings.Overlay()->Text().endsWith(u" fps"_s));
    // In the top right corner.
    EXPECT_GT(settings.Overlay()->x(), 300);
    EXPECT_LT(settings.Overlay()->y(), 20);

    settings.SetEnableFrameRateCounter(false);
    EXPECT_EQ(settings.Overlay(), nullptr);
    settings.SetEnableFrameRateCounter(true);
    ASSERT_NE(settings.Overlay(), nullptr);

    // The window goes away with its label; the switch stays on.
    window.reset();
    // The overlay pointer must turn null when the window destroys the label, or later calls would
    // use a dead item.
    EXPECT_EQ(settings.Overlay(), nullptr);
    EXPECT_TRUE(settings.EnableFrameRateCounter());
}
