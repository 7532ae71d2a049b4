import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// Sign-in: the own account's e-mail and password with their checks, the sign-in button, the
// social sign-ins, and the links to a forgotten password, the terms and the privacy policy.
BaseTabView {
    id: view

    readonly property LoginTabViewModel vm: dataContext as LoginTabViewModel
    readonly property var client: vm?.SocialMediaClient ?? null

    function runCommand(command) {
        if (command && command.CanExecute(null))
            command.Execute(null)
    }

    // Takes what is typed to the view model, then signs in with the own account.
    function signIn() {
        if (!vm)
            return
        vm.QorvUsername = usernameBox.text
        vm.QorvPassword = passwordBox.text
        runCommand(vm.QorvLoginCommand)
    }

    component ErrorText: TextBlock {
        width: parent ? parent.width : implicitWidth
        visible: text !== ""
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 12
        color: Constants.QorvalynxRed1Brush
    }

    component SocialButton: CustomButton {
        width: parent ? parent.width : implicitWidth
        cornerRadius: 4
        padding: 10
        font.pixelSize: 15
        foregroundColor: Constants.QorvalynxWhiteBrush
    }

    component LinkButton: CustomButton {
        font.pixelSize: 13
        leftPadding: 0
        rightPadding: 0
        foregroundColor: Constants.QorvalynxGreenCBrush
        pointerOverForeground: Constants.QorvalynxGreenBBrush
        pressedForeground: Constants.QorvalynxGreenABrush
    }

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxWhiteBrush
    }

    Flickable {
        anchors.fill: parent
        contentHeight: form.height + 48
        clip: true

        Column {
            id: form
            y: 24
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(view.width - 48, 380)
            spacing: 8

            TextField {
                id: usernameBox
                objectName: "UsernameTextBox"
                Accessible.role: Accessible.EditableText
                width: parent.width
                placeholderText: ViewStrings.texts.LoginPageViewWatermarkEmail
                Accessible.name: placeholderText
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                text: view.vm?.QorvUsername ?? ""
                onTextEdited: if (view.vm) view.vm.QorvUsername = text
                onAccepted: passwordBox.forceActiveFocus()
            }
            ErrorText {
                objectName: "UsernameErrorText"
                text: view.vm?.QorvUsernameError ?? ""
            }
            TextField {
                id: passwordBox
                objectName: "PasswordTextBox"
                Accessible.role: Accessible.EditableText
                width: parent.width
                placeholderText: ViewStrings.texts.LoginPageViewWatermarkPassword
                Accessible.name: placeholderText
                echoMode: TextInput.Password
                text: view.vm?.QorvPassword ?? ""
                onTextEdited: if (view.vm) view.vm.QorvPassword = text
                onAccepted: view.signIn()
            }
            ErrorText {
                objectName: "PasswordErrorText"
                text: view.vm?.QorvPasswordError ?? ""
            }
            CustomButton {
                objectName: "SignInButton"
                width: parent.width
                text: ViewStrings.texts.LoginPageViewLogin
                cornerRadius: 4
                padding: 10
                font.pixelSize: 15
                font.bold: true
                backgroundColor: Constants.QorvalynxGreenCBrush
                pointerOverBackground: Constants.QorvalynxGreenBBrush
                pressedBackground: Constants.QorvalynxGreenABrush
                foregroundColor: Constants.QorvalynxWhiteBrush
                onClicked: view.signIn()
            }
            LinkButton {
                objectName: "ForgotPasswordButton"
                text: ViewStrings.texts.LoginPageViewForgotPassword
                onClicked: view.runCommand(view.vm?.ForgotPasswordCommand ?? null)
            }

            Item { width: 1; height: 12 }

            SocialButton {
                objectName: "FacebookLoginButton"
                text: "Facebook"
                backgroundColor: Constants.FacebookBlueBrush
                pressedBackground: Constants.FacebookPressedBrush
                onClicked: view.runCommand(view.vm?.FacebookLoginCommand ?? null)
            }
            SocialButton {
                objectName: "GoogleLoginButton"
                text: "Google"
                backgroundColor: Constants.GoogleRedBrush
                pressedBackground: Constants.GooglePressedBrush
                onClicked: view.runCommand(view.vm?.GoogleLoginCommand ?? null)
            }
            SocialButton {
                objectName: "TwitterLoginButton"
                text: "Twitter"
                backgroundColor: Constants.TwitterBlueBrush
                pressedBackground: Constants.TwitterPressedBrush
                onClicked: view.runCommand(view.vm?.TwitterLoginCommand ?? null)
            }

            Item { width: 1; height: 12 }

            TextBlock {
                width: parent.width
                text: ViewStrings.texts.LoginPageViewPrivacyText1
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 12
                color: Constants.QorvalynxBlack80Brush
            }
            LinkButton {
                objectName: "TermsOfServiceButton"
                text: ViewStrings.texts.LoginPageViewPrivacyTermsOfService
                onClicked: view.runCommand(view.vm?.TermsOfServiceCommand ?? null)
            }
            TextBlock {
                width: parent.width
                text: ViewStrings.texts.LoginPageViewPrivacyText2
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 12
                color: Constants.QorvalynxBlack80Brush
            }
            LinkButton {
                objectName: "PrivacyPolicyButton"
                text: ViewStrings.texts.LoginPageViewPrivacyPrivacyPolicy
                onClicked: view.runCommand(view.vm?.PrivacyPolicyCommand ?? null)
            }
        }
    }

    LoginStatusOverlay {
        anchors.fill: parent
        client: view.client
    }
}
