// The accessibility check itself, on a small window whose faults are known.
#include "AccessibilityCheck.h"

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Journeys {

namespace {

bool Mentions(const QStringList& findings, const QString& what)
{
    return std::any_of(findings.cbegin(), findings.cend(), [&](const QString& line) { return line.contains(what); });
}

} // namespace

// An unnamed glyph button, pictures that answer a tap with nothing to name them (one of them inside
// a list row), a list row without a name and one whose name leaves out its kick-off are found; so,
// under the action rule, are a button and a row that do nothing for an assistive technology. A named
// button with an action, a named tap area, a row that says its minute as words, a toggle answering
// its toggle action and a control marked as doing nothing pass.
TEST(AccessibilityCheck, FindsUnnamedControlsAreasAndRowsAndControlsWithoutAnAction)
{
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls
Window {
    width: 400; height: 420; visible: true
    Button { x: 10; y: 10; text: "Save"; Accessible.name: text; Accessible.onPressAction: clicked() }
    Button { x: 10; y: 60; text: "Untouched"; Accessible.name: text }
    Button { objectName: "Glyph"; x: 10; y: 110; width: 40; height: 40 }
    Switch { x: 10; y: 160; text: "Live"; Accessible.name: text; Accessible.onToggleAction: toggle() }
    Item {
        objectName: "Crest"; x: 200; y: 10; width: 30; height: 30
        TapHandler { onTapped: {} }
    }
    Item {
        objectName: "NamedCrest"; x: 200; y: 60; width: 30; height: 30
        Accessible.role: Accessible.Button; Accessible.name: "Arsenal"; Accessible.onPressAction: {}
        TapHandler { onTapped: {} }
    }
    Rectangle {
        objectName: "Inert"; x: 200; y: 110; width: 30; height: 30
        property bool qorvNotActionable: true
        Accessible.role: Accessible.Button; Accessible.name: "Inert"
    }
    MouseArea { objectName: "Blocker"; anchors.fill: parent; z: -1; onClicked: {} }
    ListView {
        x: 10; y: 220; width: 300; height: 180
        model: [
            { name: "Row 0, first", texts: ["Row 0"] },
            { name: "Arsenal 2, Chelsea 1, minute 67", texts: ["Arsenal", "2", "Chelsea", "1", "67'"] },
            { name: "Arsenal against Chelsea", texts: ["Arsenal", "Chelsea", "19:30"] },
            { name: "", texts: ["Row 3"] }
        ]
        delegate: Rectangle {
            required property var modelData
            width: 300; height: 36
            Accessible.role: modelData.name ? Accessible.ListItem : Accessible.NoRole
            Accessible.name: modelData.name
            // A crest of its own in the row, answering a tap with nothing to name it.
            Item {
                objectName: "RowCrest"; x: 260; width: 24; height: 24; visible: index === 1
                TapHandler { onTapped: {} }
            }
            Row {
                spacing: 6
                Repeater {
                    model: modelData.texts
                    Text { required property string modelData; text: modelData }
                }
            }
        }
    }
}
)");
    ASSERT_FALSE(engine.rootObjects().isEmpty());
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    struct Case
    {
        bool Actions;
        QStringList Found;
        QStringList Passed;
    };
    const Case cases[] = {
        {false, {u"Glyph"_s, u"Crest\" showing"_s, u"RowCrest"_s, u"Row 3"_s, u"19:30"_s},
         {u"Save"_s, u"Untouched"_s, u"Live"_s, u"NamedCrest"_s, u"Inert"_s, u"Blocker"_s, u"Row 0, first"_s, u"minute 67"_s}},
        {true, {u"Glyph"_s, u"Untouched"_s, u"Row 0, first"_s},
         {u"Save"_s, u"Live"_s, u"NamedCrest"_s, u"Inert"_s, u"Blocker"_s}},
    };
    for (const Case& c : cases) {
        AccessibilityOptions options;
        options.Actions = c.Actions;
        const QStringList findings = CheckAccessibility(window, options);
        const std::string all = findings.join(u'\n').toStdString();
        for (const QString& found : c.Found)
            EXPECT_TRUE(Mentions(findings, found)) << found.toStdString() << " not found (actions " << c.Actions << "):\n" << all;
        for (const QString& passed : c.Passed)
            EXPECT_FALSE(Mentions(findings, passed)) << passed.toStdString() << " found (actions " << c.Actions << "):\n" << all;
    }
}

} // namespace Qorvalynx::Journeys
