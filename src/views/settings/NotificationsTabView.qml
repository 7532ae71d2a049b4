import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// The notification settings: the master switch of push notifications, then sport by sport a
// header and one switch per kind of notification; the player notifications follow.
BaseTabView {
    id: tab
    objectName: "NotificationsTabView"
    readonly property NotificationsTabViewModel vm: dataContext as NotificationsTabViewModel
    readonly property var strings: ViewStrings.texts

    // A switch of one kind of notification: its name as header, on while the setting is on, and
    // disabled while the view model says so.
    component SettingSwitch: Item {
        id: setting
        // The row says its switch's name and state; the switch is what acts.
        Accessible.role: Accessible.ListItem
        Accessible.name: AccessibleText.of(setting)
        property bool qorvNotActionable: true
        property NotificationSettingsItemViewModel item
        width: ListView.view ? ListView.view.width : 0
        height: 56
        TextBlock {
            objectName: "SettingHeader"
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.right: toggle.left
            anchors.verticalCenter: parent.verticalCenter
            text: setting.item?.DisplayName ?? ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: setting.item && setting.item.IsEnabled ? Constants.QorvalynxBlackBrush : Constants.QorvalynxGray3Brush
            font.pixelSize: 15
        }
        CustomSwitch {
            id: toggle
            objectName: "SettingSwitch"
            Accessible.role: Accessible.CheckBox
            Accessible.checkable: true
            Accessible.checked: checked
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            // As wide as the longer state text needs: the switches line up down the list whichever
            // state each is in.
            width: leftPadding + rightPadding + implicitIndicatorWidth + spacing
                   + Math.ceil(Math.max(onMetrics.advanceWidth, offMetrics.advanceWidth)) + 2
            Accessible.name: setting.item?.DisplayName ?? ""
            enabled: setting.item?.IsEnabled === true
            checked: setting.item?.Value === true
            text: checked ? setting.onText : setting.offText
            onToggled: if (setting.item) setting.item.Value = checked
        }
        // The state texts, read when the switch gets its item.
        property string onText: ""
        property string offText: ""
        TextMetrics { id: onMetrics; font: toggle.font; text: setting.onText }
        TextMetrics { id: offMetrics; font: toggle.font; text: setting.offText }
        onItemChanged: {
            onText = tab.strings?.ToggleButtonOn ?? ""
            offText = tab.strings?.ToggleButtonOff ?? ""
        }
        Rectangle {
            anchors.bottom: parent.bottom
            x: 24
            width: parent.width - 24
            height: 1
            color: Constants.QorvalynxGray1Brush
        }
    }

    // The header of one sport: its picture and name.
    component SportHeader: Rectangle {
        id: sportHeader
        Accessible.role: Accessible.ListItem
        Accessible.name: AccessibleText.of(sportHeader)
        property bool qorvNotActionable: true
        property SportViewModel item
        width: ListView.view ? ListView.view.width : 0
        height: 48
        color: Constants.QorvalynxGray1Brush
        CustomRoundImage {
            id: sportImage
            objectName: "SportImage"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            uriSource: sportHeader.item?.SportImageUri ?? ""
        }
        TextBlock {
            objectName: "SportName"
            anchors.left: sportImage.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: sportHeader.item?.Name ?? ""
            textFormat: Text.PlainText
            color: Constants.QorvalynxBlackBrush
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }
    }

    DelegateChooser {
        id: rowChooser
        role: "rowKind"
        DelegateChoice {
            roleValue: NotificationsRowKind.SportHeader
            SportHeader {
                required property var model
                item: model.item
            }
        }
        DelegateChoice {
            roleValue: NotificationsRowKind.SettingItem
            SettingSwitch {
                required property var model
                item: model.item
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxWhiteBrush
    }

    ListView {
        id: settingsList
        objectName: "NotificationsList"
        anchors.fill: parent
        clip: true
        reuseItems: true
        model: RowKindModel { source: tab.vm?.Items ?? null; rowKindOf: RowKindOf.Notifications }
        delegate: rowChooser
        header: Item {
            id: pushHeader
            width: settingsList.width
            height: 64
            readonly property var strings: tab.strings
            TextBlock {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: pushSwitch.left
                anchors.verticalCenter: parent.verticalCenter
                text: pushHeader.strings?.SettingsPageViewPushNotifications ?? ""
                textFormat: Text.PlainText
                color: Constants.QorvalynxBlackBrush
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }
            CustomSwitch {
                id: pushSwitch
                objectName: "PushSwitch"
                Accessible.role: Accessible.CheckBox
                Accessible.checkable: true
                Accessible.checked: checked
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                // Said and sized as the rows' switches, so that it lines up with them.
                width: leftPadding + rightPadding + implicitIndicatorWidth + spacing
                       + Math.ceil(Math.max(pushOnMetrics.advanceWidth, pushOffMetrics.advanceWidth)) + 2
                text: checked ? pushOnMetrics.text : pushOffMetrics.text
                Accessible.name: pushHeader.strings?.SettingsPageViewPushNotifications ?? ""
                checked: tab.vm?.IsPushEnabled === true
                onToggled: if (tab.vm) tab.vm.IsPushEnabled = checked
            }
            TextMetrics { id: pushOnMetrics; font: pushSwitch.font; text: pushHeader.strings?.ToggleButtonOn ?? "" }
            TextMetrics { id: pushOffMetrics; font: pushSwitch.font; text: pushHeader.strings?.ToggleButtonOff ?? "" }
        }
        footer: Column {
            width: settingsList.width
            Repeater {
                model: tab.vm?.PlayerSettingItems ?? null
                delegate: SettingSwitch {
                    required property var model
                    item: model.item
                    width: settingsList.width
                }
            }
        }
    }
}
