#include "HelpersFixture.h"

#include <QAccessible>

using namespace Qt::StringLiterals;

namespace {

QAccessibleActionInterface* ActionsOf(QQuickItem* item)
{
    QAccessibleInterface* node = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return node ? node->actionInterface() : nullptr;
}

bool Offers(QQuickItem* item, const QString& action)
{
    QAccessibleActionInterface* actions = ActionsOf(item);
    return actions && actions->actionNames().contains(action);
}

// What a screen reader's bridge does: the action, by name, on the item's accessible object.
bool Act(QQuickItem* item, const QString& action)
{
    if (!Offers(item, action))
        return false;
    ActionsOf(item)->doAction(action);
    return true;
}

struct AccessibleActionsTest : HelpersFixture
{
    // An item of the scene by name, rows of a list included (they are the list's visual children).
    QQuickItem* Named(const QString& name) const { return Named(window.contentItem(), name); }
    static QQuickItem* Named(QQuickItem* within, const QString& name)
    {
        if (within->objectName() == name)
            return within;
        for (QQuickItem* child : within->childItems())
            if (QQuickItem* found = Named(child, name))
                return found;
        return nullptr;
    }
    QString Log() const { return root->property("log").toString(); }
    void ClearLog() { root->setProperty("log", QString()); }
};

} // namespace

// Every button-like control of the project answers the press action as a click does: clicked
// once (Qt's own press action of a Controls button clicks nothing), nothing while disabled.
TEST_F(AccessibleActionsTest, ThePressActionClicksEveryButtonOnce)
{
    Build(R"(
        Column {
            property string log
            PlainButton { objectName: "PlainButton"; text: "a"; onClicked: parent.log += objectName + ";" }
            CustomButton { objectName: "CustomButton"; text: "b"; onClicked: parent.log += objectName + ";" }
            BarButton { objectName: "BarButton"; text: "c"; onClicked: parent.log += objectName + ";" }
            CustomToolButton { objectName: "CustomToolButton"; text: "d"; onClicked: parent.log += objectName + ";" }
            CustomRoundButton { objectName: "CustomRoundButton"; text: "e"; onClicked: parent.log += objectName + ";" }
            CustomAbstractButton { objectName: "CustomAbstractButton"; text: "f"; onClicked: parent.log += objectName + ";" }
            CustomItemDelegate { objectName: "CustomItemDelegate"; text: "g"; onClicked: parent.log += objectName + ";" }
            CustomMenuFlyoutItem { objectName: "CustomMenuFlyoutItem"; text: "h"; onTriggered: parent.log += objectName + ";" }
            ThreeStateButton { objectName: "ThreeStateButton"; width: 20; height: 20; onClicked: parent.log += objectName + ";" }
            PlainButton { objectName: "DisabledButton"; text: "i"; enabled: false; onClicked: parent.log += objectName + ";" }
        }
    )");
    Show();
    for (const QString& name : {u"PlainButton"_s, u"CustomButton"_s, u"BarButton"_s, u"CustomToolButton"_s, u"CustomRoundButton"_s,
                                u"CustomAbstractButton"_s, u"CustomItemDelegate"_s, u"CustomMenuFlyoutItem"_s, u"ThreeStateButton"_s}) {
        ClearLog();
        EXPECT_TRUE(Act(Named(name), QAccessibleActionInterface::pressAction())) << qPrintable(name) << " offers no press action";
        EXPECT_EQ(Log(), name + u';') << qPrintable(name);
    }
    ClearLog();
    Act(Named(u"DisabledButton"_s), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Log(), QString());
}

// The toggle action changes a switch, a check box or a checkable button as a click does (toggled,
// then clicked), the new state is what a screen reader reads, and the check stays bound to the
// value it shows; a checked radio button stays checked, as under the pointer.
TEST_F(AccessibleActionsTest, TheToggleActionTurnsTogglesAndTheirStateIsRead)
{
    Build(R"(
        Column {
            property string log
            property bool value: false
            CustomSwitch { objectName: "CustomSwitch"; text: "a"; checked: parent.value; onToggled: parent.log += "toggled;"; onClicked: parent.log += "clicked;" }
            CustomCheckBox { objectName: "CustomCheckBox"; text: "b"; checked: parent.value; onToggled: parent.log += "toggled;"; onClicked: parent.log += "clicked;" }
            CustomButton { objectName: "CustomButton"; text: "c"; checkable: true; checked: parent.value; onToggled: parent.log += "toggled;"; onClicked: parent.log += "clicked;" }
            CustomRadioButton { objectName: "CustomRadioButton"; text: "d"; checked: true; onToggled: parent.log += "toggled;"; onClicked: parent.log += "clicked;" }
        }
    )");
    Show();
    for (const QString& name : {u"CustomSwitch"_s, u"CustomCheckBox"_s, u"CustomButton"_s}) {
        root->setProperty("value", false);
        ClearLog();
        QQuickItem* toggle = Named(name);
        ASSERT_TRUE(Act(toggle, QAccessibleActionInterface::toggleAction())) << qPrintable(name) << " offers no toggle action";
        EXPECT_EQ(Log(), u"toggled;clicked;"_s) << qPrintable(name);
        EXPECT_TRUE(toggle->property("checked").toBool()) << qPrintable(name);
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(toggle)->state().checked) << qPrintable(name);
        // The value it stands for still drives it.
        root->setProperty("value", true);
        root->setProperty("value", false);
        EXPECT_FALSE(toggle->property("checked").toBool()) << qPrintable(name) << " lost its binding";
    }
    ClearLog();
    QQuickItem* radio = Named(u"CustomRadioButton"_s);
    ASSERT_TRUE(Act(radio, QAccessibleActionInterface::toggleAction()));
    EXPECT_TRUE(radio->property("checked").toBool());
    EXPECT_EQ(Log(), u"clicked;"_s);
}

// Clickable areas that are not buttons, and the rows of a list, answer the press action on the item
// that carries the role: the area's activation, the row's own index (also after scrolling).
TEST_F(AccessibleActionsTest, ThePressActionActivatesAreasAndOpensTheRowPressed)
{
    Build(R"(
        Column {
            id: scene
            property string log
            Rectangle {
                objectName: "Card"; width: 40; height: 20
                Accessible.role: Accessible.Button; Accessible.name: "card"
                ClickArea { anchors.fill: parent; onActivated: scene.log += "card;" }
            }
            Rectangle {
                objectName: "Picture"; width: 40; height: 20
                Accessible.role: Accessible.Button; Accessible.name: "picture"
                ClickHandler { onActivated: scene.log += "picture;" }
            }
            ListView {
                id: list
                objectName: "List"; width: 100; height: 60; clip: true; reuseItems: true
                model: 40
                delegate: Rectangle {
                    objectName: "Row" + index; width: 100; height: 20
                    Accessible.role: Accessible.ListItem; Accessible.name: "row " + index
                }
                RowPressActions { view: list; onRowPressed: function(row) { scene.log += "row" + row + ";" } }
            }
        }
    )");
    Show();
    for (const auto& [name, expected] : {std::pair{u"Card"_s, u"card;"_s}, std::pair{u"Picture"_s, u"picture;"_s}}) {
        ClearLog();
        EXPECT_TRUE(Act(Named(name), QAccessibleActionInterface::pressAction())) << qPrintable(name);
        EXPECT_EQ(Log(), expected);
    }
    // The rows are linked once the list has made them.
    QQuickItem* row = Named(u"Row2"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Offers(row, QAccessibleActionInterface::pressAction()); }));
    ClearLog();
    EXPECT_TRUE(Act(row, QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(Log(), u"row2;"_s);
    auto* list = Named(u"List"_s);
    list->setProperty("contentY", 30 * 20);
    QQuickItem* shown = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        shown = Named(u"Row30"_s);
        return shown && Offers(shown, QAccessibleActionInterface::pressAction());
    }));
    ClearLog();
    EXPECT_TRUE(Act(shown, QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(Log(), u"row30;"_s);
}
