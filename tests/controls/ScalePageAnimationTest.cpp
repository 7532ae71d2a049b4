/*
 * Checks the page transition that scales and fades, first as a bare storyboard and then inside a
 * frame. The first test reads the animations without running them; the second navigates forward
 * and back and looks at the values both pages are left with.
 */
#include "FrameTestSupport.h"

#include "controls/paging/animations/ScalePageAnimation.h"

#include <QPropertyAnimation>
#include <gtest/gtest.h>

using namespace Qorvalynx::Controls;
using namespace Qorvalynx::Controls::Testing;
using namespace Qt::StringLiterals;

TEST(ScalePageAnimationTest, StoryboardScalesAndFadesWithTheDurationAndExponentialEasing)
{
    ScalePageAnimation animation;
    EXPECT_EQ(animation.Duration(), 120);
    EXPECT_EQ(animation.PageInsertionMode(), PageInsertionMode::ConcurrentAbove);
    QQuickItem element;
    auto storyboard = animation.CreateStoryboard(&element, 0.95, 1, 0, 1);
    ASSERT_EQ(storyboard->animationCount(), 2);
    QStringList properties;
    for (int i = 0; i < storyboard->animationCount(); ++i) {
        auto* property = qobject_cast<QPropertyAnimation*>(storyboard->animationAt(i));
        ASSERT_NE(property, nullptr);
        EXPECT_EQ(property->duration(), 120);
        EXPECT_EQ(property->easingCurve().type(), QEasingCurve::InOutExpo);
        EXPECT_EQ(property->targetObject(), &element);
        // Name, start and end are joined into one string, so the final comparison covers the order
        // of the animations too.
        properties << QString::fromLatin1(property->propertyName()) + u":"_s + property->startValue().toString()
                          + u"-"_s + property->endValue().toString();
    }
    EXPECT_EQ(properties, (QStringList{u"scale:0.95-1"_s, u"opacity:0-1"_s}));
}

TEST(ScalePageAnimationTest, ForwardAndBackTransitionsLeaveThePagesAtTheirEndValues)
{
    FrameFixture f;
    ScalePageAnimation animation;
    // A short duration keeps the real transitions from slowing the test.
    animation.SetDuration(10);
    f.frame->SetPageAnimation(&animation);
    f.Navigate(u"A"_s);
    RecordingPage* a = f.Current();

    f.Navigate(u"B"_s);
    RecordingPage* b = f.Current();
    EXPECT_DOUBLE_EQ(b->scale(), 1.0);
    EXPECT_DOUBLE_EQ(b->opacity(), 1.0);
    // Going forward, the old page grows past its size to 1.05 while it fades out, and is then
    // detached from its parent.
    EXPECT_DOUBLE_EQ(a->scale(), 1.05);
    EXPECT_DOUBLE_EQ(a->opacity(), 0.0);
    EXPECT_EQ(a->InternalPage()->parentItem(), nullptr);

    ASSERT_TRUE(Await(f.frame->GoBackAsync()));
    // Going back reverses the direction: the leaving page shrinks to 0.95 and the returning one
    // ends at full size.
    EXPECT_DOUBLE_EQ(b->scale(), 0.95);
    EXPECT_DOUBLE_EQ(b->opacity(), 0.0);
    EXPECT_DOUBLE_EQ(a->scale(), 1.0);
    EXPECT_DOUBLE_EQ(a->opacity(), 1.0);
    EXPECT_EQ(a->transformOrigin(), QQuickItem::Center);
}
