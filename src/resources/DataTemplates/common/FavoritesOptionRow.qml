import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// One row of the favourites options flyout: a 32-pixel picture in a 72-pixel column and the text,
// at least 64 high; a tap runs the row's command.
CustomButton {
    id: control
    property var option: null
    readonly property var command: option ? option.command : null

    padding: Styles.NoPaddingCustomButtonStyle.padding
    cornerRadius: Styles.NoPaddingCustomButtonStyle.cornerRadius
    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(64, label.implicitHeight + 8)
    backgroundColor: Constants.QorvalynxTransparentBrush
    pressedBackground: Constants.QorvalynxGray2Brush
    pointerOverBackground: Constants.QorvalynxGray1Brush
    onClicked: if (command) command.Execute()
    Accessible.role: Accessible.MenuItem
    Accessible.name: option && option.text ? option.text : ""

    contentItem: Item {
        implicitHeight: 64
        // The package's command icons are white: they stand on a dark disc, as on a command bar.
        Rectangle {
            objectName: "OptionIconDisc"
            x: (72 - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 40; height: 40; radius: 20
            color: Constants.QorvalynxBlack40Brush
            visible: control.option ? !control.option.hasPlaceholder : false
        }
        CustomImage {
            objectName: "OptionImage"
            x: (72 - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 32; height: 32
            animate: control.option ? control.option.animate : false
            placeholderImageSource: control.option && control.option.hasPlaceholder ? control.option.placeholderSource : ""
            errorImageSource: control.option && control.option.hasPlaceholder ? control.option.placeholderSource : ""
            imageSource: control.option ? control.option.imageSource : ""
        }
        TextBlock {
            id: label
            objectName: "OptionText"
            x: 72
            width: parent.width - 72 - 16
            anchors.verticalCenter: parent.verticalCenter
            topPadding: 4
            bottomPadding: 4
            font: Styles.RegularTextBlockStyle
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: Constants.QorvalynxBlack40Brush
            textFormat: Text.PlainText
            text: control.option ? control.option.text : ""
        }
    }
}
