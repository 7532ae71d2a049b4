import QtQuick
import QtQuick.Controls
import QtTest
import Qorvalynx.Controls

Item {
    id: root
    width: 400
    height: 600

    Component {
        id: frameComponent
        CustomFrame {
            anchors.fill: parent
            pageAnimation: ScalePageAnimation { duration: 1 }
        }
    }
    Component {
        id: dialogComponent
        CustomContentDialog {
            title: "Question"
            primaryButtonText: "Yes"
            secondaryButtonText: "No"
            Text { text: "Really?" }
        }
    }
    Popup { id: flyout; width: 100; height: 100 }

    TestCase {
        id: test
        name: "NavigationKeys"
        when: windowShown

        property var frame: null
        readonly property string pageUrl: Qt.resolvedUrl("TestPage.qml").toString()

        function init() {
            frame = createTemporaryObject(frameComponent, root)
            frame.Navigate(pageUrl, "A")
            frame.Navigate(pageUrl, "B")
            tryCompare(frame, "backStackDepth", 2)
            tryCompare(frame, "isNavigating", false)
            root.forceActiveFocus()
        }

        function settle() {
            wait(30)
            tryCompare(frame, "isNavigating", false)
        }

        function test_altLeftGoesBackOnRelease() {
            keyPress(Qt.Key_Left, Qt.AltModifier)
            settle()
            compare(frame.backStackDepth, 2, "nothing happens on the press")
            keyRelease(Qt.Key_Left, Qt.AltModifier)
            tryCompare(frame, "backStackDepth", 1)
            keyClick(Qt.Key_Right, Qt.AltModifier)
            tryCompare(frame, "backStackDepth", 2)
        }

        function test_otherModifiersDoNothing_data() {
            return [
                { tag: "ctrl", modifiers: Qt.AltModifier | Qt.ControlModifier },
                { tag: "shift", modifiers: Qt.AltModifier | Qt.ShiftModifier },
                { tag: "none", modifiers: Qt.NoModifier },
            ]
        }
        function test_otherModifiersDoNothing(data) {
            keyClick(Qt.Key_Left, data.modifiers)
            settle()
            compare(frame.backStackDepth, 2)
        }

        function test_backspaceGoesBackUnlessATextFieldHasFocus() {
            var page = frame.currentPageContent
            page.field.forceActiveFocus()
            verify(page.field.activeFocus)
            keyClick(Qt.Key_Backspace)
            settle()
            compare(frame.backStackDepth, 2)
            root.forceActiveFocus()
            keyClick(Qt.Key_Backspace)
            tryCompare(frame, "backStackDepth", 1)
        }

        function test_mouseSideButtonsNavigate() {
            mousePress(frame, 50, 50, Qt.BackButton)
            mouseRelease(frame, 50, 50, Qt.BackButton)
            tryCompare(frame, "backStackDepth", 1)
            mousePress(frame, 50, 50, Qt.ForwardButton)
            mouseRelease(frame, 50, 50, Qt.ForwardButton)
            tryCompare(frame, "backStackDepth", 2)
        }

        function test_openFlyoutBlocksKeys() {
            flyout.open()
            tryCompare(flyout, "opened", true)
            keyClick(Qt.Key_Left, Qt.AltModifier)
            keyClick(Qt.Key_Backspace)
            settle()
            compare(frame.backStackDepth, 2)
            flyout.close()
            tryCompare(flyout, "visible", false)
        }

        function test_backRequestOnTheFirstPageStaysUnhandled() {
            verify(NavigationChrome.RequestBack())
            tryCompare(frame, "backStackDepth", 1)
            settle()
            verify(!NavigationChrome.RequestBack(), "the platform's default applies")
            keyClick(Qt.Key_Backspace)
            settle()
            compare(frame.backStackDepth, 1)
        }

        function test_escapeIsABackRequest() {
            keyClick(Qt.Key_Escape)
            tryCompare(frame, "backStackDepth", 1)
        }

        function test_backRequestClosesTheOpenDialogInsteadOfNavigating() {
            var dialog = createTemporaryObject(dialogComponent, root)
            var results = []
            dialog.Closed.connect(function(result) { results.push(result) })
            dialog.Show()
            tryCompare(dialog, "isOpen", true)
            keyClick(Qt.Key_Left, Qt.AltModifier)
            settle()
            compare(frame.backStackDepth, 2, "no key navigates under a dialog")

            verify(NavigationChrome.RequestBack())
            compare(dialog.isOpen, false)
            compare(results, [ContentDialogResult.None])
            settle()
            compare(frame.backStackDepth, 2)
        }

        function test_escapeClosesTheDialogWithoutNavigating() {
            var dialog = createTemporaryObject(dialogComponent, root)
            var results = []
            dialog.Closed.connect(function(result) { results.push(result) })
            dialog.Show()
            tryCompare(dialog, "isOpen", true)
            keyClick(Qt.Key_Escape)
            compare(dialog.isOpen, false)
            compare(results, [ContentDialogResult.None])
            settle()
            compare(frame.backStackDepth, 2)
        }
    }
}
