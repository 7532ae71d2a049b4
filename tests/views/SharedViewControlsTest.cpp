/*
 * Tests the shared countdown, follow button and follow view as they behave when created from QML
 * markup. The fixture puts a hand-moved clock and hand-fired timers into the container, builds a
 * scene and places it in a window or leaves it outside, because being shown starts ticking and
 * fading. Tests then set properties, press buttons or move time, and read the state back from the
 * control or from its template parts. The countdown's text rule is also checked alone through a
 * static function, without a scene.
 */
#include "views/common/CountdownTextBlock.h"
#include "views/common/FollowButton.h"
#include "views/common/FollowView.h"

#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"
#include "platform/fakes/FakeClock.h"
#include "platform/fakes/FakeTimerFactory.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace Qorvalynx;
using namespace Qorvalynx::Views;
using namespace Qt::StringLiterals;

namespace {

// A command from markup terms: counts its runs and answers CanExecute as told.
class CountingCommand : public QObject
{
    Q_OBJECT
public:
    bool allowed = true;
    int runs = 0;
    // Both methods are invokable, so they can be called by name through the meta-object and the
    // class needs no command interface.
    Q_INVOKABLE bool CanExecute(const QVariant&) const { return allowed; }
    Q_INVOKABLE void Execute(const QVariant&) { ++runs; }
};

// Builds small scenes of the shared view controls in a window, with a clock and timers the test
// moves by hand.
struct SharedControlsFixture : ::testing::Test
{
    std::shared_ptr<Platform::FakeClock> clock = std::make_shared<Platform::FakeClock>(QDateTime(QDate(2024, 3, 1), QTime(12, 0)));
    std::shared_ptr<Platform::FakeTimerFactory> timers = std::make_shared<Platform::FakeTimerFactory>();
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> root;

    SharedControlsFixture()
    {
        // Registered before any scene is built, so controls that ask the container for a clock or
        // a timer factory get these.
        Infrastructure::IoC::RegisterSingleton<Infrastructure::IClock>(clock);
        Infrastructure::IoC::RegisterSingleton<Infrastructure::ITimerFactory>(timers);
        engine.addImportPath(u"qrc:/"_s);
    }
    ~SharedControlsFixture() override
    {
        // The scene goes first, while the clock and timers its controls may use are still
        // registered.
        root.reset();
        Infrastructure::IoC::Reset();
    }

    // Replaces the previous scene, so a pointer from an earlier call is dead after the next one.
    // The root keeps ownership and the result must not be deleted. It is null when the markup
    // fails or its root has another type. With inWindow false the item stays without a parent, and
    // the test can decide when it is first shown.
    template<typename T>
    T* Build(const QByteArray& markup, bool inWindow = true)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Qorvalynx.Views\n" + markup, QUrl(u"qrc:/SharedControlsScene.qml"_s));
        root.reset(component.create());
        EXPECT_TRUE(root) << component.errorString().toStdString();
        auto* item = qobject_cast<T*>(root.get());
        if (item && inWindow)
            item->setParentItem(window.contentItem());
        return item;
    }

    QDateTime Now() const { return clock->Now(); }
};

} // namespace

TEST(CountdownTextTest, ShowsTimeUpToADayAndCalendarDaysBeyond)
{
    const QDateTime now(QDate(2024, 3, 1), QTime(12, 0));
    const QString dayText = Localization::Strings::EventGameStartCountdownDay();
    const QString daysText = Localization::Strings::EventGameStartCountdownDays();
    struct Case
    {
        QDateTime date;
        QString expected;
    };
    // The first date is 3 h 4 min 5.6 s ahead and the fraction is dropped, giving 03:04:05.
    // Exactly 24 hours still shows as a time, while 30 hours counts dates and gives 1 day. A date
    // already past or an invalid one falls back to the alternative text.
    const Case cases[] = {
        {now.addMSecs((3 * 3600 + 4 * 60 + 5) * 1000 + 600), u"03:04:05"_s},
        {now.addSecs(24 * 3600), u"24:00:00"_s},
        {now.addSecs(30 * 3600), dayText.arg(1)},                  // 2 March, 18:00
        {QDateTime(QDate(2024, 3, 3), QTime(13, 0)), daysText.arg(2)}, // 25 hours ahead, two dates later
        {now.addDays(9), daysText.arg(9)},
        {now.addSecs(-1), u"soon"_s},
        {QDateTime(), u"soon"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountdownTextBlock::CountdownText(c.date, now, u"soon"_s), c.expected) << c.date.toString().toStdString();
}

TEST_F(SharedControlsFixture, TheCountdownTicksEverySecondWhileShown)
{
    // Built outside the window so that the state before the first showing can be checked.
    auto* countdown = Build<CountdownTextBlock>("CountdownTextBlock { alternativeText: 'Live' }", false);
    ASSERT_TRUE(countdown);
    EXPECT_EQ(countdown->Text(), u"Live"_s);
    countdown->SetDate(Now().addSecs(65));
    EXPECT_EQ(countdown->Text(), u"00:01:05"_s) << "a new date shows at once, shown or not";
    EXPECT_FALSE(countdown->IsTicking());

    countdown->setParentItem(window.contentItem());
    EXPECT_TRUE(countdown->IsTicking());
    // The clock moves first and the timer fires afterwards, since a tick reads the current time.
    // Of the 65 seconds 5 are left, and the 1 returned by FireAll shows that a single timer is
    // running.
    clock->Advance(std::chrono::seconds(60));
    EXPECT_EQ(timers->FireAll(), 1);
    EXPECT_EQ(countdown->Text(), u"00:00:05"_s);
    auto* textBlock = countdown->TemplateRoot()->findChild<QQuickItem*>(u"TextBlock"_s);
    ASSERT_TRUE(textBlock);
    // The template's own text element is read too, so the value is known to reach the screen and
    // not just the property.
    EXPECT_EQ(textBlock->property("text").toString(), u"00:00:05"_s);

    // Ten more seconds put the date 5 seconds into the past, so the next tick turns to the
    // alternative text. From then on a new alternative text shows without waiting for a tick.
    clock->Advance(std::chrono::seconds(10));
    timers->FireAll();
    EXPECT_EQ(countdown->Text(), u"Live"_s);
    countdown->SetAlternativeText(u"Started"_s);
    EXPECT_EQ(countdown->Text(), u"Started"_s);

    countdown->setParentItem(nullptr);
    EXPECT_FALSE(countdown->IsTicking());
    countdown->setParentItem(window.contentItem());
    EXPECT_TRUE(countdown->IsTicking()) << "shown again, it ticks again";
}

TEST_F(SharedControlsFixture, TheFollowButtonRunsTheCommandOfItsStateAndFollowsTheBoundState)
{
    auto* button = Build<FollowButton>("FollowButton { }");
    ASSERT_TRUE(button);
    CountingCommand follow;
    CountingCommand unfollow;
    button->SetFollowCommand(&follow);
    button->SetUnfollowCommand(&unfollow);
    EXPECT_EQ(button->Status(), Localization::Strings::FOLLOW());

    // Not following, so the press goes to the follow command. The state changes later only because
    // the test sets it, as a binding would.
    button->Click();
    EXPECT_EQ(follow.runs, 1);
    EXPECT_EQ(unfollow.runs, 0);
    EXPECT_FALSE(button->IsFollowing()) << "the button never changes its own state";

    button->SetIsFollowing(true);
    EXPECT_EQ(button->Background(), Resources::Constants::QorvalynxBlue16Brush().Color);
    EXPECT_EQ(button->Foreground(), Resources::Constants::QorvalynxWhiteBrush().Color);
    EXPECT_EQ(button->BorderThickness(), 0.0);
    EXPECT_EQ(button->Status(), Localization::Strings::FOLLOWING());
    EXPECT_TRUE(button->ImageVisible());
    button->Click();
    EXPECT_EQ(unfollow.runs, 1);
    // Still 1 from the first press, so a press while following does not run both commands.
    EXPECT_EQ(follow.runs, 1);

    button->SetIsFollowing(false);
    EXPECT_EQ(button->Background(), Resources::Constants::QorvalynxWhiteBrush().Color);
    EXPECT_EQ(button->BorderThickness(), 1.0);
    EXPECT_FALSE(button->ImageVisible());

    // A null or refusing command for the current state makes a press do nothing.
    follow.allowed = false;
    button->Click();
    EXPECT_EQ(follow.runs, 1);
    button->SetFollowCommand(nullptr);
    button->Click();
    // The unfollow command is still set, but it must not step in when the command for the current
    // state is missing.
    EXPECT_EQ(unfollow.runs, 1);
}

TEST_F(SharedControlsFixture, TheFollowButtonFadesInOnItsFirstShowingOnly)
{
    auto* button = Build<FollowButton>("FollowButton { fadeInOnLoaded: true }", false);
    ASSERT_TRUE(button);
    button->setParentItem(window.contentItem());
    // Read straight after the item enters the window, before the animation has had time to finish.
    EXPECT_LT(button->opacity(), 1.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return button->opacity() == 1.0; }, 3000));
    // Taken out and shown again, the button must be fully opaque at once, with no second fade.
    button->setParentItem(nullptr);
    button->setParentItem(window.contentItem());
    EXPECT_EQ(button->opacity(), 1.0);

    auto* plain = Build<FollowButton>("FollowButton { }");
    EXPECT_EQ(plain->opacity(), 1.0);
}

TEST_F(SharedControlsFixture, TheFollowViewPassesItsStateOnAndRefreshesItsCaptionOnlyOnStateOrShowing)
{
    auto* view = Build<FollowView>("FollowView { followText: 'Follow the team'; followingText: 'You follow the team'; isFollowing: true }");
    ASSERT_TRUE(view && view->InnerButton() && view->TextBlockPart());
    EXPECT_EQ(view->TextBlockPart()->property("text").toString(), u"You follow the team"_s);
    EXPECT_TRUE(view->InnerButton()->IsFollowing());

    CountingCommand unfollow;
    // The command is set on the outer view and the inner button is pressed, so the run proves that
    // it was passed down.
    view->SetUnfollowCommand(&unfollow);
    view->InnerButton()->Click();
    EXPECT_EQ(unfollow.runs, 1);

    // Changing the text alone leaves the old caption in place. The caption is chosen again when
    // the state changes, as the next step shows.
    view->setProperty("followingText", u"Following"_s);
    EXPECT_EQ(view->TextBlockPart()->property("text").toString(), u"You follow the team"_s);
    view->SetIsFollowing(false);
    EXPECT_EQ(view->TextBlockPart()->property("text").toString(), u"Follow the team"_s);
    EXPECT_FALSE(view->InnerButton()->IsFollowing());
}

#include "SharedViewControlsTest.moc"
