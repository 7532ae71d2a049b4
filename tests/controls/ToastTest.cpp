/*
 * Drives the toast through its static entry points: MakeText builds one, Show puts it up, and
 * CurrentPopup, IsCurrentOpen and Timer expose the one that is current. The engine, the default
 * window and the current toast are shared across tests, so the fixture sets them before each test
 * and clears them afterwards. Expiry is not waited for: a test calls OnTimerTick itself.
 */
#include "controls/CustomContentDialog.h"
#include "controls/ControlHooks.h"
#include "controls/Toast.h"
#include "foundation/services/TransientMessageHooks.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace Qorvalynx::Controls;
using namespace Qt::StringLiterals;

namespace {

struct ToastFixture : ::testing::Test
{
    QQmlEngine engine;
    QQuickWindow window;

    ToastFixture()
    {
        window.resize(400, 700);
        Toast::SetEngine(&engine);
        CustomContentDialog::SetDefaultWindow(&window);
    }
    // The destructor body runs before the members are destroyed, so the toast is closed while its
    // engine and window still exist.
    ~ToastFixture() override
    {
        Toast::CloseCurrent();
        Toast::SetEngine(nullptr);
        CustomContentDialog::SetDefaultWindow(nullptr);
    }
};

} // namespace

TEST_F(ToastFixture, ASecondToastReplacesTheFirstForTheFullDuration)
{
    Toast::MakeText(u"first"_s)->Show();
    // A QPointer turns null if the popup is deleted, so the check below accepts a first popup that
    // is either gone or merely hidden.
    QPointer<QQuickItem> first = Toast::CurrentPopup();
    ASSERT_TRUE(first);
    Toast::MakeText(u"second"_s)->Show();

    QQuickItem* second = Toast::CurrentPopup();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.data());
    EXPECT_TRUE(!first || !first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->property("text").toString(), u"second"_s);
    EXPECT_TRUE(Toast::Timer().isActive());
    EXPECT_EQ(Toast::Timer().interval(), 3000);
    // The second toast must have its own countdown; a delay of 100 ms or more before this line
    // would also fail the check.
    EXPECT_GT(Toast::Timer().remainingTime(), 2900);

    Toast::OnTimerTick();
    EXPECT_FALSE(Toast::IsCurrentOpen());
    EXPECT_FALSE(Toast::Timer().isActive());
}

TEST_F(ToastFixture, CloseCurrentHidesAtOnceAndTheNextShowStartsTheTimerAgain)
{
    Toast::MakeText(u"hello"_s)->Show();
    ASSERT_TRUE(Toast::IsCurrentOpen());
    Toast::CloseCurrent();
    EXPECT_FALSE(Toast::IsCurrentOpen());
    EXPECT_FALSE(Toast::Timer().isActive());
    Toast::CloseCurrent(); // nothing shown: nothing happens

    Toast::MakeText(u"again"_s)->Show();
    EXPECT_TRUE(Toast::IsCurrentOpen());
    EXPECT_TRUE(Toast::Timer().isActive());
}

TEST_F(ToastFixture, TheTransientMessageSeamClosesTheShownToast)
{
    // The hooks must be installed first, since the close request below goes through the service
    // layer and not through Toast.
    InstallControlHooks();
    Toast::MakeText(u"muted"_s)->Show();
    Qorvalynx::Services::TransientMessageHooks::CloseCurrent();
    EXPECT_FALSE(Toast::IsCurrentOpen());
}

TEST_F(ToastFixture, SitsCentredAboveTheBottomTakesNoInputAndWrapsLongTexts)
{
    Toast::MakeText(QString(400, u'w'))->Show();
    QQuickItem* popup = Toast::CurrentPopup();
    ASSERT_NE(popup, nullptr);
    // The text may use 400 - 48 = 352 pixels of width; half a pixel is allowed for rounding.
    EXPECT_LE(popup->width(), 400 - 48 + 0.5);
    EXPECT_NEAR(popup->x(), (400 - popup->width()) / 2, 0.5);
    EXPECT_NEAR(popup->y() + popup->height(), 700 - 56, 0.5);
    EXPECT_GT(popup->height(), 40); // several lines
    EXPECT_FALSE(popup->isEnabled());
    EXPECT_EQ(popup->acceptedMouseButtons(), Qt::NoButton);
}

TEST_F(ToastFixture, TheBoxIsDarkUnlessTheToastIsGivenABackground)
{
    Toast::MakeText(u"muted"_s)->Show();
    ASSERT_NE(Toast::CurrentPopup(), nullptr);
    EXPECT_EQ(Toast::CurrentPopup()->property("color").value<QColor>().rgba(), QColor::fromRgbF(0, 0, 0, 0.7f).rgba());

    Toast* warning = Toast::MakeText(u"offline"_s);
    warning->SetBackground(QColor(0xc0, 0x20, 0x30));
    warning->Show();
    ASSERT_NE(Toast::CurrentPopup(), nullptr);
    EXPECT_EQ(Toast::CurrentPopup()->property("color").value<QColor>(), QColor(0xc0, 0x20, 0x30));
}
