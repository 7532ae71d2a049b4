import QtQuick
import QtQuick.Templates as T

// A thin progress bar drawn with rectangles only: the position as a filled part, or, while the
// progress is indeterminate, a stripe that runs across and again. It loads no picture, so a page
// that only holds one (hidden until something loads) costs no image decoder at start.
T.ProgressBar {
    id: control

    property color barColor: control.palette.highlight
    readonly property real stripeWidth: Math.max(24, availableWidth / 4)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    contentItem: Item {
        implicitWidth: 120
        implicitHeight: 4
        clip: true

        Rectangle {
            visible: !control.indeterminate
            width: control.position * parent.width
            height: parent.height
            color: control.barColor
        }

        // (No ids inside: the content item is a deferred property of the control.)
        Rectangle {
            visible: control.indeterminate
            width: control.stripeWidth
            height: parent.height
            color: control.barColor
            NumberAnimation on x {
                running: control.indeterminate && control.visible
                from: -control.stripeWidth
                to: control.availableWidth
                loops: Animation.Infinite
                duration: 1200
            }
        }
    }

    background: Item {
        implicitWidth: 120
        implicitHeight: 4
    }
}
