import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views

// Tells that following worked and what it brings, with the choice not to be told again.
CustomContentDialog {
    id: dialog
    objectName: "PlayerFollowedDialogView"
    property var dataContext: null
    readonly property PlayerFollowedDialogViewModel vm: dataContext as PlayerFollowedDialogViewModel
    readonly property string followedName: dialog.vm?.PlayerName ?? ""

    title: followedName

    // The stored choice is read when the dialog gets its view model (it announces no changes).
    onVmChanged: dontShowAgain.checked = vm?.DontShowAgainChecked === true
    primaryButtonText: ViewStrings.texts?.ButtonOkText ?? ""

    Column {
        width: parent ? parent.width : 400
        spacing: 12
        TextBlock {
            objectName: "FollowedMessage"
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: ViewStrings.texts ? ViewStrings.texts.PlayerFollowedDialogMessage.arg(dialog.followedName) : ""
            color: "#202020"
            font.pixelSize: 15
        }
        CustomCheckBox {
            id: dontShowAgain
            objectName: "DontShowAgainCheckBox"
            Accessible.role: Accessible.CheckBox
            Accessible.name: text
            Accessible.checkable: true
            Accessible.checked: checked
            text: (ViewStrings.texts?.FollowedDialogDontShowAgain ?? "")
            onToggled: if (dialog.vm) dialog.vm.DontShowAgainChecked = checked
        }
    }
}
