import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views

// The share button of a page's or a dialog's command bar: the share glyph (three linked dots),
// named for screen readers; a click runs the bound share command.
CustomToolButton {
    id: button
    objectName: "ShareButton"

    // The view model's share command (CanExecute, Execute).
    property QtObject command: null
    property color glyphColor: "white"

    implicitWidth: 48
    implicitHeight: 48
    enabled: command !== null
    text: ViewStrings.texts?.AccessibleShare ?? ""
    display: AbstractButton.IconOnly
    Accessible.role: Accessible.Button
    Accessible.name: text
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: text

    onClicked: {
        if (command && command.CanExecute(null))
            command.Execute(null)
    }

    contentItem: Item {
        implicitWidth: 20
        implicitHeight: 20
        opacity: button.enabled ? 1.0 : 0.4

        // The two links, from the left dot to the upper and the lower right dot.
        Repeater {
            model: [ { x2: 15, y2: 4 }, { x2: 15, y2: 16 } ]
            Rectangle {
                required property var modelData
                readonly property real dx: modelData.x2 - 5
                readonly property real dy: modelData.y2 - 10
                x: 5
                y: 10 - height / 2
                width: Math.sqrt(dx * dx + dy * dy)
                height: 1.6
                color: button.glyphColor
                transformOrigin: Item.Left
                rotation: Math.atan2(dy, dx) * 180 / Math.PI
            }
        }
        Repeater {
            model: [ { cx: 5, cy: 10 }, { cx: 15, cy: 4 }, { cx: 15, cy: 16 } ]
            Rectangle {
                required property var modelData
                x: modelData.cx - width / 2
                y: modelData.cy - height / 2
                width: 6
                height: 6
                radius: 3
                color: button.glyphColor
            }
        }
    }
    background: Rectangle {
        radius: 4
        color: button.down ? Qt.rgba(1, 1, 1, 0.25) : button.hovered ? Qt.rgba(1, 1, 1, 0.15) : "transparent"
    }
}
