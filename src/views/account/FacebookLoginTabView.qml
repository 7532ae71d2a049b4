import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// Sign-in with Facebook, and the way to every other sign-in method.
BaseTabView {
    id: view

    readonly property FacebookLoginTabViewModel vm: dataContext as FacebookLoginTabViewModel

    function runCommand(command) {
        if (command && command.CanExecute(null))
            command.Execute(null)
    }

    Rectangle {
        id: layoutRoot
        objectName: "LayoutRoot"
        anchors.fill: parent
        color: Constants.QorvalynxWhiteBrush

        Column {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 380)
            spacing: 12

            CustomButton {
                objectName: "FacebookLoginButton"
                width: parent.width
                text: "Facebook"
                cornerRadius: 4
                padding: 10
                font.pixelSize: 15
                backgroundColor: Constants.FacebookBlueBrush
                pressedBackground: Constants.FacebookPressedBrush
                foregroundColor: Constants.QorvalynxWhiteBrush
                onClicked: view.runCommand(view.vm?.FacebookLoginCommand ?? null)
            }
            CustomButton {
                objectName: "MoreLoginMethodsButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: ViewStrings.texts.LoginPageViewLogin + " \u2026"
                font.pixelSize: 13
                foregroundColor: Constants.QorvalynxGreenCBrush
                pointerOverForeground: Constants.QorvalynxGreenBBrush
                onClicked: view.runCommand(view.vm?.MoreLoginMethodsCommand ?? null)
            }
        }
    }

    LoginStatusOverlay {
        anchors.fill: parent
        client: view.vm?.SocialMediaClient ?? null
    }
}
