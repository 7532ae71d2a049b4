import QtQuick
import QtTest
import Qorvalynx.Controls

Item {
    id: root
    width: 400
    height: 600

    QtObject {
        id: command
        property int executed: 0
        property var lastParameter
        function canExecute(parameter) { return true }
        function execute(parameter) { executed++; lastParameter = parameter }
    }

    Component {
        id: dialogComponent
        CustomContentDialog {
            title: "Question"
            primaryButtonText: "Yes"
            primaryButtonCommand: command
            primaryButtonCommandParameter: 42
            Text { text: "Really?" }
        }
    }

    TestCase {
        name: "ContentDialog"
        when: windowShown

        function init() { command.executed = 0 }

        function test_emptySecondaryTextShowsOnlyThePrimaryButton() {
            var dialog = createTemporaryObject(dialogComponent, root)
            dialog.Show()
            tryCompare(dialog, "isOpen", true)
            var overlay = dialog.overlay
            verify(overlay.width === root.Window.window.width && overlay.height === root.Window.window.height)
            var primary = findChild(overlay, "PrimaryButton")
            var secondary = findChild(overlay, "SecondaryButton")
            verify(primary.visible)
            compare(primary.text, "Yes")
            verify(!secondary.visible)
            dialog.Hide()
            compare(dialog.isOpen, false)
        }

        function test_primaryPressRunsTheCommandAndCloses() {
            var dialog = createTemporaryObject(dialogComponent, root)
            var results = []
            dialog.Closed.connect(function(result) { results.push(result) })
            dialog.Show()
            tryCompare(dialog, "isOpen", true)
            mouseClick(findChild(dialog.overlay, "PrimaryButton"))
            compare(command.executed, 1)
            compare(command.lastParameter, 42)
            compare(results, [ContentDialogResult.Primary])
            compare(dialog.isOpen, false)
        }

        function test_cancelledClosingKeepsTheDialogOpen() {
            var dialog = createTemporaryObject(dialogComponent, root)
            var closings = 0
            dialog.Closing.connect(function(args) { closings++; args.cancel = true })
            dialog.Show()
            tryCompare(dialog, "isOpen", true)
            dialog.PressPrimaryButton()
            compare(closings, 1)
            compare(command.executed, 1)
            verify(dialog.isOpen)
            // The pressed button is spent for this showing.
            dialog.PressPrimaryButton()
            compare(command.executed, 1)
            keyClick(Qt.Key_Escape)
            compare(closings, 2)
            verify(dialog.isOpen)
        }

        function test_dialogCanBeShownAgainWithLiveButtons() {
            var dialog = createTemporaryObject(dialogComponent, root)
            dialog.Show()
            tryCompare(dialog, "isOpen", true)
            dialog.PressPrimaryButton()
            compare(dialog.isOpen, false)
            dialog.Show()
            tryCompare(dialog, "isOpen", true)
            dialog.PressPrimaryButton()
            compare(command.executed, 2)
            compare(dialog.isOpen, false)
        }
    }
}
