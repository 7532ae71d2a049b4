import QtQuick
import QtTest
import Qorvalynx.Views

Item {
    id: root
    width: 400
    height: 500

    Component {
        id: contentComponent
        PivotPageContent { anchors.fill: parent; headerBackground: "green" }
    }
    Component {
        id: pageBarComponent
        Rectangle { height: 30; color: "blue" }
    }

    TestCase {
        name: "PivotPageContent"
        when: windowShown

        function test_tabCommandBarIsShownWithTheTabViewModel() {
            var first = testModels.sampleTab("First")
            var content = createTemporaryObject(contentComponent, root, { tabs: [first] })
            tryVerify(function() { return content.commandBarContainer.shown !== null })
            var bar = content.commandBarContainer.shown
            compare(bar.objectName, "SampleCommandBar")
            compare(bar.dataContext, first)
            verify(Qt.colorEqual(bar.color, "green"))
        }

        function test_aTabWithoutViewEmptiesTheHost() {
            var content = createTemporaryObject(contentComponent, root, { tabs: [testModels.sampleTab("A"), testModels.plainTab()] })
            tryVerify(function() { return content.commandBarContainer.shown !== null })
            content.currentIndex = 1
            tryVerify(function() { return content.commandBarContainer.shown === null })
        }

        function test_pageCommandBarWinsForEveryTab() {
            var pageBar = createTemporaryObject(pageBarComponent, root)
            var content = createTemporaryObject(contentComponent, root, { tabs: [testModels.sampleTab("A")], commandBar: pageBar })
            wait(50)
            compare(content.commandBarContainer.shown, pageBar)
            verify(Qt.colorEqual(pageBar.color, "green"))
        }
    }
}
