/*
 * Drives the QML helper behaviors from C++: each test builds a small QML tree through the fixture,
 * pokes it with key events, property writes, an invoked signal or a raised input pane, and then
 * reads counters and getters back. The names passed to Find are properties declared on the QML
 * root, not ids, so an object under test needs such a property to be reachable. Several tests go
 * on to detach the behavior or attach it to a wrong kind of object, because the behaviors differ
 * there: some ignore it, others throw.
 */
#include "HelpersFixture.h"

#include "controls/helpers/ArrangeMarginOnKeyboardOpenBehavior.h"
#include "controls/helpers/CalendarViewExtensions.h"
#include "controls/helpers/Clip.h"
#include "controls/helpers/ElementMargin.h"
#include "controls/helpers/EventCommandBehavior.h"
#include "controls/helpers/KeyPressBehavior.h"
#include "controls/helpers/TextChangedBehavior.h"
#include "foundation/infrastructure/Exceptions.h"

#include <QKeyEvent>

using namespace Qorvalynx::Controls;
using namespace Qorvalynx;
using namespace Qt::StringLiterals;

namespace {

// The event lives on the stack because sendEvent delivers it synchronously and takes no ownership.
// Handlers have run by the time this returns, so an expectation may follow at once without
// spinning the event loop.
void SendKey(QObject* target, QEvent::Type type, int key, bool autoRepeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

TEST_F(HelpersFixture, KeyPressBehaviorFiresOnceOnTheReleaseOfItsKey)
{
    // The second KeyPressBehavior sets no key. It sits on the same item and sees the same events,
    // so firedForNone would move if an unset key matched Return or Escape.
    Build(R"(Item {
        property int fired: 0
        property int firedForNone: 0
        property Item field: box
        property var behavior: keys
        Item {
            id: box
            KeyPressBehavior { id: keys; key: Qt.Key_Return; BehaviorAction { onTriggered: fired++ } }
            KeyPressBehavior { BehaviorAction { onTriggered: firedForNone++ } }
        }
    })");
    auto* box = Find("field");
    EXPECT_EQ(Find<KeyPressBehavior>("behavior")->AssociatedObject(), box);
    SendKey(box, QEvent::KeyPress, Qt::Key_Return);
    // A held key arrives as release and press pairs flagged as auto-repeat. Neither the first
    // press nor these repeats may count, so fired is still 0 here.
    SendKey(box, QEvent::KeyRelease, Qt::Key_Return, true);
    SendKey(box, QEvent::KeyPress, Qt::Key_Return, true);
    EXPECT_EQ(root->property("fired").toInt(), 0) << "holding the key must not fire";
    // This genuine release takes fired from 0 to 1. The Escape release after it matches neither
    // behavior, so the count stays at 1.
    SendKey(box, QEvent::KeyRelease, Qt::Key_Return);
    SendKey(box, QEvent::KeyRelease, Qt::Key_Escape);
    EXPECT_EQ(root->property("fired").toInt(), 1);
    EXPECT_EQ(root->property("firedForNone").toInt(), 0);

    // After Detach the release that counted before leaves fired at 1, yet AssociatedObject still
    // reports the box: detaching stops the listening but does not clear the association.
    Find<KeyPressBehavior>("behavior")->Detach();
    SendKey(box, QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_EQ(root->property("fired").toInt(), 1);
    EXPECT_EQ(Find<KeyPressBehavior>("behavior")->AssociatedObject(), box);

    KeyPressBehavior loose;
    QObject notAnItem;
    // A plain QObject is ignored without an exception and leaves no associated object. Detach must
    // then cope with nothing being attached.
    loose.Attach(&notAnItem);
    EXPECT_EQ(loose.AssociatedObject(), nullptr);
    loose.Detach();
}

TEST_F(HelpersFixture, TextChangedBehaviorMirrorsTextAndRunsTheCommand)
{
    // The command's answer hangs on allow, which the test flips from C++, and executed keeps the
    // order of the runs. Both controls share the one command, so a single list shows what each of
    // them passed on.
    Build(R"(Item {
        property bool allow: true
        property var executed: []
        property Item field: box
        property Item combo: search
        property var onBox: textBehavior
        property var onSearch: searchBehavior
        QtObject {
            id: command
            function canExecute(text) { return allow }
            function execute(text) { executed.push(text) }
        }
        TextField { id: box; TextChangedBehavior { id: textBehavior; command: command } }
        ComboBox { id: search; editable: true; TextChangedBehavior { id: searchBehavior; command: command } }
    })");
    auto* onBox = Find<TextChangedBehavior>("onBox");
    auto* onSearch = Find<TextChangedBehavior>("onSearch");
    Find("field")->setProperty("text", u"ars"_s);
    EXPECT_EQ(onBox->Text(), u"ars"_s);
    // While canExecute answers false, "arse" reaches Text but not execute, which is why it is
    // absent from the list compared below.
    root->setProperty("allow", false);
    Find("field")->setProperty("text", u"arse"_s);
    EXPECT_EQ(onBox->Text(), u"arse"_s) << "the text is mirrored even when the command refuses";
    root->setProperty("allow", true);
    // An editable ComboBox carries its typed text in editText, not text. The behavior mirrors it
    // as well, but reports a null AssociatedObject for the combo where it reports the field for a
    // TextField.
    Find("combo")->setProperty("editText", u"chel"_s);
    EXPECT_EQ(onSearch->Text(), u"chel"_s);
    EXPECT_EQ(onSearch->AssociatedObject(), nullptr);
    EXPECT_EQ(onBox->AssociatedObject(), Find("field"));
    EXPECT_EQ(root->property("executed").toStringList(), (QStringList{u"ars"_s, u"chel"_s}));

    // A null command leaves the mirroring alive, so "x" still arrives. Only Detach ends it: the
    // later "y" is not picked up and Text keeps its last value, "x".
    onBox->SetCommand(nullptr);
    Find("field")->setProperty("text", u"x"_s);
    EXPECT_EQ(onBox->Text(), u"x"_s);
    onBox->Detach();
    Find("field")->setProperty("text", u"y"_s);
    EXPECT_EQ(onBox->Text(), u"x"_s);
}

TEST_F(HelpersFixture, KeyboardMarginIsTheOccludedHeightAndZeroWhenHidden)
{
    Build(R"(Item {
        width: 400; height: 600
        property Item panel: content
        property var behavior: lift
        Item { id: content; anchors.fill: parent; anchors.margins: 8; ArrangeMarginOnKeyboardOpenBehavior { id: lift } }
    })");
    auto* panel = Find("panel");
    auto* pane = InputPane::GetForCurrentView();
    // The pane covers the lower 300 of a root 600 high, so the bottom margin becomes 300 and the
    // panel's height 600 - 300 = 300. The markup's margin of 8 is replaced on all four sides,
    // otherwise the height would be 292.
    pane->RaiseShowing(QRectF(0, 300, 400, 300));
    EXPECT_EQ(ElementMargin::Get(panel), (Helpers::Thickness{0, 0, 0, 300}));
    EXPECT_EQ(panel->height(), 300);
    // A pane of height 200 would give a bottom margin of 200 if this showing were followed; 300
    // proves the first one still holds.
    pane->RaiseShowing(QRectF(0, 400, 400, 200));
    EXPECT_EQ(ElementMargin::Get(panel), (Helpers::Thickness{0, 0, 0, 300})) << "a second showing is ignored";
    pane->RaiseHiding();
    EXPECT_EQ(ElementMargin::Get(panel), (Helpers::Thickness{0, 0, 0, 0})) << "the markup's margin is not restored";

    // Out of the window the keyboard is not followed.
    panel->setParentItem(nullptr);
    pane->RaiseShowing(QRectF(0, 300, 400, 300));
    EXPECT_EQ(ElementMargin::Get(panel), (Helpers::Thickness{0, 0, 0, 0}));
    pane->RaiseHiding();

    ArrangeMarginOnKeyboardOpenBehavior loose;
    QObject notAnItem;
    // Unlike KeyPressBehavior, this behavior throws when its target is not an item.
    EXPECT_THROW(loose.Attach(&notAnItem), Infrastructure::InvalidCastException);
}

TEST_F(HelpersFixture, ClipFollowsTheAttachedValue)
{
    Build(R"(Item { property Item clipped: inner; Item { id: inner; Clip.toBounds: true } })");
    auto* inner = Find("clipped");
    EXPECT_TRUE(inner->clip());
    EXPECT_TRUE(Clip::GetToBounds(inner));
    Clip::SetToBounds(inner, false);
    EXPECT_FALSE(inner->clip());
    QObject notAnItem;
    // An object that is no QQuickItem has nothing to clip, but the attached value is still stored
    // and read back.
    Clip::SetToBounds(&notAnItem, true);
    EXPECT_TRUE(Clip::GetToBounds(&notAnItem));
}

TEST_F(HelpersFixture, CalendarShowsTheDateAndStartsWeeksOnSundayUnlessAsked)
{
    // Months count from zero both in a JavaScript Date and in MonthGrid, so 4 is May on both
    // sides. The week object is a bare QtObject whose firstDayOfWeek starts at 3, which lets the
    // test see the extension write that property.
    Build(R"(Item {
        property var grid: monthGrid
        property var week: weekRow
        MonthGrid { id: monthGrid; CalendarViewExtensions.selectedDate: new Date(2024, 4, 10) }
        QtObject { id: weekRow; property int firstDayOfWeek: 3; CalendarViewExtensions.useSystemFirstDayOfWeek: true }
    })");
    QObject* grid = Find<QObject>("grid");
    EXPECT_EQ(grid->property("year").toInt(), 2024);
    EXPECT_EQ(grid->property("month").toInt(), 4);
    QObject* week = Find<QObject>("week");
    EXPECT_EQ(week->property("firstDayOfWeek").toInt(), static_cast<int>(QLocale().firstDayOfWeek()));
    // Passing false asks for the existing attached object without creating one, so a null result
    // would mean the markup had not attached it.
    auto* attached = qobject_cast<CalendarViewExtensionsAttached*>(qmlAttachedPropertiesObject<CalendarViewExtensions>(week, false));
    ASSERT_TRUE(attached);
    attached->SetUseSystemFirstDayOfWeek(false);
    EXPECT_EQ(week->property("firstDayOfWeek").toInt(), static_cast<int>(Qt::Sunday));
    // Today, read between two readings of the date (which differ only across midnight).
    const QDate before = QDate::currentDate();
    const QDate selected = CalendarViewExtensions::DefaultSelectedDate();
    const QDate after = QDate::currentDate();
    EXPECT_TRUE(selected == before || selected == after) << qPrintable(selected.toString(Qt::ISODate));
}

TEST_F(HelpersFixture, ClickBehaviorRunsItsActionsAndRefusesWrongSources)
{
    Build(R"(Item {
        property int clicks: 0
        property var button: theButton
        property var behavior: onClick
        Button { id: theButton; ClickCommandBehavior { id: onClick; BehaviorAction { onTriggered: clicks++ } } }
    })");
    // Emits the button's signal by name, so no window or pointer event is needed.
    QMetaObject::invokeMethod(Find<QObject>("button"), "clicked");
    EXPECT_EQ(root->property("clicks").toInt(), 1);
    auto* behavior = Find<ClickCommandBehavior>("behavior");
    QObject other;
    try {
        behavior->Attach(&other);
        // Reached only when Attach does not throw; FAIL records the failure and leaves the test.
        FAIL();
    } catch (const Infrastructure::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Unable to attach behavior.");
    }
    TappedCommandBehavior tapped;
    // A bare QQuickItem is an item but has no tapped signal, so the refusal names the missing
    // event and the type instead of the general message above.
    QQuickItem plain;
    try {
        tapped.Attach(&plain);
        FAIL();
    } catch (const Infrastructure::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Can not find event Tapped in QQuickItem");
    }
}
