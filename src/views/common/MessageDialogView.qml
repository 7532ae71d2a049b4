import QtQuick
import Qorvalynx.Controls

// A message with a title; the opener sets the buttons.
CustomContentDialog {
    id: dialog
    objectName: "MessageDialogView"
    property string message: ""

    TextBlock {
        id: messageTextBlock
        objectName: "MessageTextBlock"
        // The dialog's message, read out as it opens.
        Accessible.role: Accessible.AlertMessage
        width: parent ? parent.width : 400
        text: dialog.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: "#202020"
        font.pixelSize: 15
    }
}
