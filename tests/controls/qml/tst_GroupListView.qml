import QtQuick
import QtTest
import Qorvalynx.Controls

Item {
    id: root
    width: 300
    height: 400

    QtObject {
        id: groupCommand
        property var executed: []
        property bool allowed: true
        function canExecute(parameter) { return allowed }
        function execute(parameter) { executed.push(parameter) }
    }
    QtObject {
        id: childCommand
        property var executed: []
        function canExecute(parameter) { return true }
        function execute(parameter) { executed.push(parameter) }
    }
    Component {
        id: groupComponent
        QtObject { property string name; property var rows: [] }
    }
    Component {
        id: listComponent
        GroupListView {
            anchors.fill: parent
            itemsPath: "rows"
            groupClickCommand: groupCommand
            groupChildClickCommand: childCommand
            groupTemplate: Rectangle { required property var item; width: 300; height: 40; color: "navy"; objectName: "group" }
            childTemplate: Rectangle { required property var item; width: 300; height: 30; color: "gray"; objectName: "child" }
        }
    }

    TestCase {
        name: "GroupListView"
        when: windowShown

        function makeGroups() {
            return [
                groupComponent.createObject(root, { name: "A", rows: ["a1", "a2"] }),
                groupComponent.createObject(root, { name: "B", rows: [] }),
            ]
        }

        function test_rowsAndTapsReachTheRightCommand() {
            groupCommand.executed = []
            childCommand.executed = []
            groupCommand.allowed = false
            var list = createTemporaryObject(listComponent, root)
            var groups = makeGroups()
            list.groupItemsSource = groups
            compare(list.flatItems.rowCount(), 4)
            verify(list.listView !== null)
            var groupClicks = []
            list.GroupClick.connect(function(item) { groupClicks.push(item) })

            waitForRendering(list)
            mouseClick(list, 20, 20)      // group A
            compare(groupClicks.length, 1, "the event is raised even when the command cannot run")
            compare(groupCommand.executed.length, 0)
            compare(list.listView.currentIndex, -1)
            mouseClick(list, 20, 55)      // a1
            compare(childCommand.executed, ["a1"])
        }

        function makeLongGroups() {
            var rows = []
            for (var i = 0; i < 40; ++i)
                rows.push("r" + i)
            return [
                groupComponent.createObject(root, { name: "A", rows: rows }),
                groupComponent.createObject(root, { name: "B", rows: rows.map(function(r) { return "b" + r }).slice(0, 20) }),
            ]
        }

        // The row a list shows at its top edge.
        function topRow(list) {
            var view = list.listView
            return view.indexAt(10, view.contentY + 1)
        }

        function test_scrollHelpersIgnoreNothingAndBringTheirTargetToTheTop() {
            var list = createTemporaryObject(listComponent, root)
            var groups = makeLongGroups()
            list.groupItemsSource = groups
            waitForRendering(list)
            compare(topRow(list), 0)

            // A row far down comes to the top edge.
            list.ScrollIntoView("r30", 1)
            tryVerify(function() { return topRow(list) === 31 }, 2000, "r30 at the top")

            // Nothing to scroll to: nothing moves.
            list.ScrollIntoView(null, 1)
            list.ScrollIntoView("no such row", 1)
            list.animateGroupWithTop(null)
            wait(150)
            compare(topRow(list), 31)

            // The group is brought to the top after a short pause.
            list.animateGroupWithTop(groups[1])
            tryVerify(function() { return topRow(list) === 41 }, 2000, "group B at the top")
        }

        function test_noCollectionIsRefused() {
            var list = createTemporaryObject(listComponent, root)
            list.groupItemsSource = makeGroups()
            var failed = false
            try { list.groupItemsSource = 42 } catch (e) { failed = true; compare(e.message, "The provided items source is not a collection") }
            verify(failed)
            compare(list.flatItems.rowCount(), 4)
        }
    }
}
