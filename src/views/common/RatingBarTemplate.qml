import QtQuick
import Qorvalynx.Controls
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views

// The look of a rating bar: the stars side by side. Leaving the row restores the chosen rating.
Item {
    id: root
    property QtObject control
    property Component starTemplate: Component {
        CustomAbstractButton {
            id: star
            property QtObject ratingBar
            property int tag
            property color foreground: "transparent"
            checkable: true
            width: height
            hoverEnabled: true
            Accessible.role: Accessible.RadioButton
            Accessible.name: ViewStrings.texts ? ViewStrings.texts.RatingBarStarAccessibleName.arg(star.tag) : ""
            contentItem: TextBlock {
                text: star.checked ? "\u2605" : "\u2606"
                color: star.foreground.a > 0 ? star.foreground : "#FFC107"
                font.pixelSize: star.height * 0.8
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: if (ratingBar) ratingBar.RatingButtonClick(star)
            onHoveredChanged: if (hovered && ratingBar) ratingBar.StarPointerEntered(star)
        }
    }
    implicitWidth: panel.implicitWidth
    implicitHeight: panel.implicitHeight

    Row {
        id: panel
        objectName: "StackRootPanel"
        spacing: 4
    }
    HoverHandler {
        onHoveredChanged: if (!hovered && root.control) root.control.StackPanelPointerExited()
    }
}
