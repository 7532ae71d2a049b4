import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// About the application: its version, mail to support, beta testing, the product's social pages,
// the privacy policy when the view model offers it, and who translated it.
BaseTabView {
    id: view

    readonly property AboutTabViewModel vm: dataContext as AboutTabViewModel

    function runCommand(command, parameter) {
        if (command && command.CanExecute(parameter))
            command.Execute(parameter)
    }

    component LinkButton: CustomButton {
        font.pixelSize: 15
        foregroundColor: Constants.QorvalynxGreenCBrush
        pointerOverForeground: Constants.QorvalynxGreenBBrush
        pressedForeground: Constants.QorvalynxGreenABrush
        leftPadding: 0
        rightPadding: 0
    }

    component SectionHeader: TextBlock {
        topPadding: 18
        bottomPadding: 4
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.bold: true
        font.capitalization: Font.AllUppercase
        color: Constants.QorvalynxGreenCBrush
    }

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxWhiteBrush
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth

        Column {
            x: 24
            width: scroller.availableWidth - 48
            spacing: 4

            TextBlock {
                topPadding: 24
                text: "Qorvalynx"
                textFormat: Text.PlainText
                font.pixelSize: 28
                font.bold: true
                color: Constants.QorvalynxBlackBrush
            }
            TextBlock {
                objectName: "PlatformText"
                text: ViewStrings.texts.AboutPageViewForPlatform
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: Constants.QorvalynxBlack80Brush
            }
            TextBlock {
                objectName: "VersionText"
                text: view.vm?.Version ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: Bind.color(view.vm?.VersionForeground, Constants.QorvalynxBlackBrush)
            }

            SectionHeader { text: ViewStrings.texts.AboutPageViewSupport }
            LinkButton {
                objectName: "SupportButton"
                text: ViewStrings.texts.AboutPageViewSupport
                onClicked: view.runCommand(view.vm?.SupportCommand ?? null, null)
            }
            LinkButton {
                objectName: "BetaTestingButton"
                text: ViewStrings.texts.AboutPageViewBetaTesting
                onClicked: view.runCommand(view.vm?.BetaTestingCommand ?? null, null)
            }
            LinkButton {
                objectName: "PrivacyPolicyButton"
                visible: !!(view.vm && view.vm.PrivacyPolicyCommand)
                text: ViewStrings.texts.AboutPageViewPrivacyPolicy
                onClicked: view.runCommand(view.vm?.PrivacyPolicyCommand ?? null, null)
            }

            SectionHeader { text: ViewStrings.texts.AboutPageViewSocial }
            Row {
                spacing: 16
                LinkButton {
                    objectName: "FacebookButton"
                    text: "Facebook"
                    onClicked: view.runCommand(view.vm?.VisitSocialNetworkCommand ?? null, 0)
                }
                LinkButton {
                    objectName: "TwitterButton"
                    text: "Twitter"
                    onClicked: view.runCommand(view.vm?.VisitSocialNetworkCommand ?? null, 2)
                }
            }

            SectionHeader {
                text: ViewStrings.texts.AboutPageViewTranslationCredits
                visible: credits.count > 0
            }
            Repeater {
                id: credits
                objectName: "Credits"
                model: view.vm?.Credits ?? []
                delegate: Row {
                    required property var modelData
                    spacing: 8
                    Image {
                        width: 20
                        height: 14
                        anchors.verticalCenter: parent.verticalCenter
                        fillMode: Image.PreserveAspectFit
                        source: modelData.FlagUri ? modelData.FlagUri : ""
                    }
                    TextBlock {
                        text: (modelData.Language ? modelData.Language : "") + ": " + (modelData.UserString ? modelData.UserString : "")
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        color: Constants.QorvalynxBlack40Brush
                    }
                }
            }

            Item { width: 1; height: 24 }
        }
    }
}
