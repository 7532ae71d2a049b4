import QtQuick
import QtTest
import Qorvalynx.Controls

Item {
    id: root
    width: 300
    height: 400

    QtObject {
        id: command
        property var executed: []
        function canExecute(parameter) { return true }
        function execute(parameter) { executed.push(parameter) }
    }
    Component {
        id: listComponent
        CustomListView {
            anchors.fill: parent
            delegate: Rectangle { width: 300; height: 30 }
        }
    }
    Component {
        id: keyListComponent
        CustomListView {
            anchors.fill: parent
            // The second row takes no room, as a row no template is chosen for.
            delegate: Rectangle { width: 300; height: index === 1 ? 0 : 30 }
        }
    }
    ListModel { id: pages }
    Component {
        id: pivotComponent
        CustomPivot {
            anchors.fill: parent
            showHeaderForSingleItem: false
            items: pages
            itemTemplate: Item { }
            bottomTitleTemplate: Text { text: "bottom" }
            rightTitleTemplate: Text { text: "right" }
        }
    }

    TestCase {
        name: "ListAndPivot"
        when: windowShown

        function test_selectedCommandNeedsSingleSelection() {
            var list = createTemporaryObject(listComponent, root, { selectionMode: CustomListView.Multiple })
            var message = ""
            try { list.itemSelectedCommand = command } catch (e) { message = e.message }
            compare(message, "SelectionMode is not Single.")
            compare(list.itemSelectedCommand, null)
        }

        function test_selectingARowRunsTheCommandEachTime() {
            command.executed = []
            var list = createTemporaryObject(listComponent, root, { itemsSource: ["one", "two"] })
            list.itemSelectedCommand = command
            list.OnItemSelected(1)
            compare(command.executed, ["two"])
            compare(list.listView.currentIndex, -1)
            list.OnItemSelected(1)
            compare(command.executed, ["two", "two"])
            waitForRendering(list)
            mouseClick(list, 10, 10)
            compare(command.executed, ["two", "two", "one"])
        }

        function test_headerStripFollowsTheNumberOfPages() {
            pages.clear()
            pages.append({ name: "one" })
            var pivot = createTemporaryObject(pivotComponent, root)
            var strip = findChild(pivot, "HeadersContainer")
            verify(!strip.visible)
            pages.append({ name: "two" })
            verify(strip.visible)
            pages.remove(1)
            verify(!strip.visible)
            pivot.showHeaderForSingleItem = true
            verify(!strip.visible, "switching back leaves the strip as it was")
        }

        function test_theArrowKeysMoveBetweenRowsAndEnterOpensTheFocusedRow() {
            command.executed = []
            var list = createTemporaryObject(keyListComponent, root, { itemsSource: ["one", "none", "three", "four"] })
            list.itemSelectedCommand = command
            waitForRendering(list)
            var view = list.listView
            view.forceActiveFocus(Qt.TabFocusReason)
            compare(view.currentIndex, 0, "the focus comes to the first row shown")
            keyClick(Qt.Key_Down)
            compare(view.currentIndex, 2, "a row that takes no room is passed over")
            keyClick(Qt.Key_Return)
            compare(command.executed, ["three"])
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(view.currentIndex, 3, "the last row stays current")
            keyClick(Qt.Key_Up, Qt.AltModifier)
            compare(view.currentIndex, 3, "a key with Alt is not the list's")
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            compare(view.currentIndex, 0)
            keyClick(Qt.Key_Enter)
            compare(command.executed, ["three", "one"])
        }

        function test_theArrowKeysTurnTheTabs() {
            pages.clear()
            pages.append({ name: "one" })
            pages.append({ name: "two" })
            var pivot = createTemporaryObject(pivotComponent, root)
            waitForRendering(pivot)
            var strip = findChild(pivot, "HeadersContainer")
            var bar = strip.children[0]
            bar.itemAt(0).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            compare(pivot.currentIndex, 1)
            verify(bar.itemAt(1).activeFocus)
            keyClick(Qt.Key_Left, Qt.AltModifier)
            compare(pivot.currentIndex, 1, "Alt with an arrow is the window's back, not the tabs'")
            verify(bar.itemAt(1).activeFocus, "focus after alt")
            keyClick(Qt.Key_Left)
            compare(pivot.currentIndex, 0)
            keyClick(Qt.Key_Left)
            compare(pivot.currentIndex, 0)
        }

        function test_titleAreasShowOnlyWithATitle() {
            pages.clear()
            var pivot = createTemporaryObject(pivotComponent, root)
            var bottom = findChild(pivot, "BottomTitleContentControl")
            var right = findChild(pivot, "RightTitleContentControl")
            verify(!bottom.visible)
            pivot.rightTitle = "r"
            pivot.bottomTitle = "b"
            verify(bottom.visible)
            verify(right.visible)
            pivot.bottomTitle = null
            verify(!bottom.visible)
            verify(right.visible)
        }
    }
}
