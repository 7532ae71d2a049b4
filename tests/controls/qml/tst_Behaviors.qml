import QtQuick
import QtQuick.Controls
import QtTest
import Qorvalynx.Controls

Item {
    id: root
    width: 300
    height: 300

    QtObject {
        id: command
        property var executed: []
        property bool allowed: true
        function canExecute(parameter) { return allowed }
        function execute(parameter) { executed.push(parameter) }
    }

    TextField {
        id: field
        width: 200
        KeyPressBehavior {
            key: Qt.Key_Return
            InvokeCommandAction { command: command; commandParameter: "search" }
            ChangePropertyAction { target: marker; propertyName: "color"; value: "red" }
            FocusElementAction { targetObject: other; delay: 10 }
        }
        TextChangedBehavior { id: mirror; command: command }
    }
    Rectangle { id: marker; y: 60; width: 10; height: 10; color: "white" }
    TextField { id: other; y: 100; width: 200 }

    TestCase {
        name: "Behaviors"
        when: windowShown

        function init() {
            command.executed = []
            command.allowed = true
            marker.color = "white"
            field.text = ""
            command.executed = []
            field.forceActiveFocus()
        }

        function test_returnRunsEveryActionOnRelease() {
            keyPress(Qt.Key_Return)
            compare(command.executed.length, 0)
            keyRelease(Qt.Key_Return)
            compare(command.executed, ["search"])
            compare(marker.color, Qt.color("red"))
            tryVerify(() => other.activeFocus, 1000)
        }

        function test_otherKeysDoNothing() {
            keyClick(Qt.Key_Escape)
            compare(command.executed.length, 0)
            compare(marker.color, Qt.color("white"))
        }

        function test_typingIsMirroredAndRunsTheCommand() {
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            compare(mirror.text, "ab")
            compare(command.executed, ["a", "ab"])
            compare(mirror.associatedObject, field)
            command.allowed = false
            keyClick(Qt.Key_C)
            compare(mirror.text, "abc")
            compare(command.executed, ["a", "ab"])
        }
    }
}
