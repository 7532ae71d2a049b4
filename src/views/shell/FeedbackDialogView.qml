import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// Feedback to the team: an e-mail address for the answer and the message. Send is enabled once the
// message is long enough; the dialog stays open while the feedback is sent and says why when that
// failed, and closes once the service took it (the thanks follow). Cancel and Escape always close.
CustomContentDialog {
    id: dialog
    objectName: "FeedbackDialogView"
    property var dataContext: null
    readonly property FeedbackDialogViewModel vm: dataContext as FeedbackDialogViewModel

    title: ViewStrings.texts?.FeedbackPageViewFeedback ?? ""
    primaryButtonText: (ViewStrings.texts?.FeedbackViewSend ?? "")
    isPrimaryButtonEnabled: vm?.CanSubmit ?? false
    secondaryButtonText: ViewStrings.texts?.ButtonCancelText ?? ""

    // Sending keeps the dialog open: it closes when the view model says the feedback arrived.
    function send(args) {
        args.cancel = true
        const command = vm?.SubmitCommand ?? null
        if (command && command.CanExecute(null))
            command.Execute(null)
    }
    // Closes once the view model says the feedback arrived.
    property var _watched: null
    function watch() {
        if (!vm || _watched === vm)
            return
        _watched = vm
        vm.Sent.connect(dialog.Hide)
    }
    onVmChanged: watch()
    // (Signals whose names start with a capital take no handler properties.)
    Component.onCompleted: {
        dialog.PrimaryButtonClick.connect(dialog.send)
        watch()
    }

    Column {
        width: parent ? parent.width : 400
        spacing: 12
        TextField {
            id: emailField
            objectName: "EmailField"
            Accessible.role: Accessible.EditableText
            Accessible.name: placeholderText
            width: parent.width
            enabled: !(dialog.vm?.IsSending ?? false)
            placeholderText: (ViewStrings.texts?.FeedbackViewEmailPlaceholder ?? "")
            inputMethodHints: Qt.ImhEmailCharactersOnly
            placeholderTextColor: "#6B6B6B"
            text: dialog.vm?.Email ?? ""
            onTextEdited: if (dialog.vm) dialog.vm.Email = text
        }
        TextArea {
            id: descriptionField
            objectName: "DescriptionField"
            Accessible.role: Accessible.EditableText
            Accessible.name: placeholderText
            width: parent.width
            height: 140
            enabled: !(dialog.vm?.IsSending ?? false)
            placeholderText: (ViewStrings.texts?.FeedbackViewMessagePlaceholder ?? "")
            wrapMode: TextEdit.Wrap
            placeholderTextColor: "#6B6B6B"
            text: dialog.vm?.Description ?? ""
            onTextChanged: if (dialog.vm && dialog.vm.Description !== text) dialog.vm.Description = text
            background: Rectangle { border.color: "#BDBDBD"; radius: 2 }
        }
        // What the dialog needs, what it is doing, or why the last send failed.
        TextBlock {
            objectName: "FeedbackStatusText"
            width: parent.width
            readonly property string error: dialog.vm?.ErrorMessage ?? ""
            readonly property bool sending: dialog.vm?.IsSending ?? false
            text: error !== "" ? error
                  : sending ? (ViewStrings.texts?.FeedbackViewSending ?? "")
                  : !(dialog.vm?.CanSubmit ?? false) ? (ViewStrings.texts?.FeedbackViewDescriptionHint ?? "").arg(dialog.vm?.SendableLength ?? 0)
                  : ""
            visible: text !== ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 13
            color: error !== "" ? Constants.QorvalynxRed1Brush : "#595959"
        }
    }
}
