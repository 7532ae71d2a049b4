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
