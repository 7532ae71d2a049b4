import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views

// Feedback to the team: an e-mail address for the answer and the message; sending runs the view
// model's submit command.
CustomContentDialog {
    id: dialog
    objectName: "FeedbackDialogView"
    property var dataContext: null
    readonly property FeedbackDialogViewModel vm: dataContext as FeedbackDialogViewModel

    title: ViewStrings.texts?.FeedbackPageViewFeedback ?? ""
    primaryButtonText: (ViewStrings.texts?.FeedbackViewSend ?? "")
    primaryButtonCommand: vm?.SubmitCommand ?? null
    secondaryButtonText: ViewStrings.texts?.ButtonCancelText ?? ""

    Column {
        width: parent ? parent.width : 400
        spacing: 12
        TextField {
            id: emailField
            objectName: "EmailField"
            Accessible.role: Accessible.EditableText
            Accessible.name: placeholderText
            width: parent.width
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
            placeholderText: (ViewStrings.texts?.FeedbackViewMessagePlaceholder ?? "")
            wrapMode: TextEdit.Wrap
            placeholderTextColor: "#6B6B6B"
            text: dialog.vm?.Description ?? ""
            onTextChanged: if (dialog.vm && dialog.vm.Description !== text) dialog.vm.Description = text
            background: Rectangle { border.color: "#BDBDBD"; radius: 2 }
        }
    }
}
