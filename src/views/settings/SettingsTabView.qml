import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// The general settings: odds format, push notifications, the tile's look and muting of
// notifications, and the developer switches once the about tab has enabled them. Every switch
// writes straight to the view model, which stores the setting.
BaseTabView {
    id: view

    readonly property SettingsTabViewModel vm: dataContext as SettingsTabViewModel

    component SectionHeader: TextBlock {
        width: parent ? parent.width : implicitWidth
        topPadding: 18
        bottomPadding: 4
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.bold: true
        font.capitalization: Font.AllUppercase
        color: Constants.QorvalynxGreenCBrush
    }

    component Choice: CustomRadioButton {
        font.pixelSize: 15
    }

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxWhiteBrush
    }

    ScrollView {
        id: scroller
        objectName: "SettingsScrollViewer"
        anchors.fill: parent
        contentWidth: availableWidth

        Column {
            x: 24
            width: scroller.availableWidth - 48
            spacing: 2

            SectionHeader { text: ViewStrings.texts.SettingsPageVIewOddsFormat }
            ButtonGroup { id: oddsGroup }
            Choice {
                objectName: "DecimalOddsButton"
                ButtonGroup.group: oddsGroup
                text: ViewStrings.texts.SettingsPageViewDecimal
                checked: view.vm?.IsDecimaOddsSelected === true
                onToggled: if (checked && view.vm) view.vm.IsDecimaOddsSelected = true
            }
            Choice {
                objectName: "FractionalOddsButton"
                ButtonGroup.group: oddsGroup
                text: ViewStrings.texts.SettingsPageViewFractional
                checked: view.vm?.IsFractionalOddsSelected === true
                onToggled: if (checked && view.vm) view.vm.IsFractionalOddsSelected = true
            }
            Choice {
                objectName: "AmericanOddsButton"
                ButtonGroup.group: oddsGroup
                text: ViewStrings.texts.SettingsPageViewAmerican
                checked: view.vm?.IsAmericanOddsSelected === true
                onToggled: if (checked && view.vm) view.vm.IsAmericanOddsSelected = true
            }

            SectionHeader { text: ViewStrings.texts.SettingsPageViewNotifications }
            CustomSwitch {
                objectName: "PushNotificationsSwitch"
                Accessible.role: Accessible.CheckBox
                Accessible.name: text
                Accessible.checkable: true
                Accessible.checked: checked
                text: ViewStrings.texts.SettingsPageViewPushNotificationsHeader
                font.pixelSize: 15
                checked: view.vm?.IsPushEnabled === true
                onToggled: if (view.vm) view.vm.IsPushEnabled = checked
            }

            SectionHeader { text: ViewStrings.texts.SettingsPageViewBlockNotifications }
            TextBlock {
                objectName: "BlockNotificationsStatus"
                width: parent.width
                visible: text !== ""
                text: view.vm?.BlockNotificationsStatusDescription ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 13
                color: Constants.QorvalynxBlack80Brush
            }
            ButtonGroup { id: muteGroup }
            Choice {
                objectName: "MuteOffButton"
                ButtonGroup.group: muteGroup
                text: ViewStrings.texts.SettingsPageViewMuteOff
                checked: view.vm?.AreNotificationsNotBlocked === true
                onToggled: if (checked && view.vm) view.vm.AreNotificationsNotBlocked = true
            }
            Choice {
                objectName: "MuteTwoHoursButton"
                ButtonGroup.group: muteGroup
                text: ViewStrings.texts.SettingsPageViewMuteTwoHours
                checked: view.vm?.AreNotificationsBlocked2Hours === true
                onToggled: if (checked && view.vm) view.vm.AreNotificationsBlocked2Hours = true
            }
            Choice {
                objectName: "MuteFourHoursButton"
                ButtonGroup.group: muteGroup
                text: ViewStrings.texts.SettingsPageViewMuteFourHours
                checked: view.vm?.AreNotificationsBlocked4Hours === true
                onToggled: if (checked && view.vm) view.vm.AreNotificationsBlocked4Hours = true
            }
            Choice {
                objectName: "MuteUntilEightButton"
                ButtonGroup.group: muteGroup
                // Eight o'clock in the user's time format, read again when the language changes.
                text: (ViewStrings.texts.DisableNotificationsDialogUntilEight, view.vm ? view.vm.MuteUntilEightText() : "")
                checked: view.vm?.AreNotificationsBlockedUntil8 === true
                onToggled: if (checked && view.vm) view.vm.AreNotificationsBlockedUntil8 = true
            }

            SectionHeader { text: ViewStrings.texts.SettingsPageViewLiveTiles }
            CustomSwitch {
                objectName: "TransparentTileSwitch"
                Accessible.role: Accessible.CheckBox
                Accessible.name: text
                Accessible.checkable: true
                Accessible.checked: checked
                text: ViewStrings.texts.SettingsPageViewTransparentTileHeader
                font.pixelSize: 15
                checked: view.vm?.IsTileTransparent === true
                onToggled: if (view.vm) view.vm.IsTileTransparent = checked
            }

            // Developer tools: not translated, shown only to developers.
            Column {
                objectName: "DeveloperSection"
                width: parent.width
                spacing: 2
                visible: view.vm?.DevSettingsEnabled === true

                SectionHeader { text: ViewStrings.texts.SettingsPageViewDeveloper }
                CustomSwitch {
                    objectName: "FrameRateCounterSwitch"
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: text
                    Accessible.checkable: true
                    Accessible.checked: checked
                    text: ViewStrings.texts.SettingsPageViewFrameRateCounter
                    font.pixelSize: 15
                    checked: view.vm?.EnableFrameRateCounter === true
                    onToggled: if (view.vm) view.vm.EnableFrameRateCounter = checked
                }
                CustomSwitch {
                    objectName: "RedrawRegionsSwitch"
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: text
                    Accessible.checkable: true
                    Accessible.checked: checked
                    text: ViewStrings.texts.SettingsPageViewRedrawRegions
                    font.pixelSize: 15
                    checked: view.vm?.EnableRedrawRegions === true
                    onToggled: if (view.vm) view.vm.EnableRedrawRegions = checked
                }
                CustomSwitch {
                    objectName: "OverdrawHeatMapSwitch"
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: text
                    Accessible.checkable: true
                    Accessible.checked: checked
                    text: ViewStrings.texts.SettingsPageViewOverdrawHeatMap
                    font.pixelSize: 15
                    checked: view.vm?.IsOverdrawHeatMapEnabled === true
                    onToggled: if (view.vm) view.vm.IsOverdrawHeatMapEnabled = checked
                }
                CustomSwitch {
                    objectName: "TrackDevNameSwitch"
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: text
                    Accessible.checkable: true
                    Accessible.checked: checked
                    text: view.vm?.TrackDevNameHeader ?? ""
                    font.pixelSize: 15
                    checked: view.vm?.TrackDevName === true
                    onToggled: if (view.vm) view.vm.TrackDevName = checked
                }
            }

            Item { width: 1; height: 24 }
        }
    }
}
