import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The home page's favourites tab: the followed matches day by day under date headers (the
// previous days unfold above them), an empty-state row when nothing is coming up, and a command
// bar whose notifications button opens the muting flyout (or unmutes while muted). While the view
// model inserts the previous days above, the list holds still and moves by what it asks.
BaseTabView {
    id: view

    readonly property FavoritesTabViewModel vm: dataContext as FavoritesTabViewModel
    // The notifications flyout open now (a new one for every opening).
    property Popup notificationsFlyout: null

    readonly property alias listView: favoritesList
    readonly property alias rows: favoritesList.rows

    Connections {
        target: view.vm
        function onListFreezeChanged(frozen) {
            if (favoritesList.listView)
                favoritesList.listView.interactive = !frozen
        }
        function onScrollByRequested(pixels) {
            if (favoritesList.listView)
                favoritesList.listView.contentY += pixels
        }
    }

    // The notifications button in its first state (notifications on): a new flyout above it.
    function threeStateAppBarButton_OnState1Tap(sender) {
        if (!sender || !(sender instanceof ThreeStateAppBarButton))
            return
        if (!(sender.dataContext instanceof FavoritesTabViewModel))
            return
        var flyout = notificationsFlyoutComponent.createObject(view, { dataContext: sender.dataContext, opener: sender })
        var above = sender.mapToItem(view, 0, 0)
        flyout.x = Math.max(0, Math.min(view.width - flyout.width, above.x + (sender.width - flyout.width) / 2))
        flyout.y = above.y - flyout.height - 4
        // Nothing keeps a flyout once it closes.
        flyout.aboutToHide.connect(function() {
            if (view && view.notificationsFlyout === flyout)
                view.notificationsFlyout = null
        })
        flyout.closed.connect(function() { flyout.destroy() })
        view.notificationsFlyout = flyout
        flyout.open()
    }

    // A tapped row goes to the tab's selection command (handed over from script, with its item).
    function selectItem(item) {
        var command = view.vm?.ItemSelectedCommand ?? null
        if (command && item && command.CanExecute(item))
            command.Execute(item)
    }

    function execute(command, parameter) {
        if (command && command.CanExecute(parameter))
            command.Execute(parameter)
    }

    Component {
        id: notificationsFlyoutComponent
        FavoritesTabNotificationsFlyout {}
    }


    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxPageBackground
    }

    CustomListView {
        id: favoritesList
        objectName: "ListView"
        anchors.fill: parent
        itemsSource: view.vm?.Items ?? null
        rowKindOf: RowKindOf.Favorites
        Component.onCompleted: favoritesList.ItemClick.connect(view.selectItem)
        delegate: rowChooser
    }

    // The unfolding of the previous days, above the list.
    CustomButton {
        id: previousDaysHeader
        objectName: "PreviousDaysHeader"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 6
        visible: view.vm?.IsPreviousDaysHeaderVisible ?? false
        text: view.vm?.PreviousDaysHeaderText ?? ""
        font.pixelSize: 12
        font.bold: true
        cornerRadius: 14
        height: 28
        backgroundColor: Constants.QorvalynxWhiteBrush
        foregroundColor: Constants.QorvalynxGreenCBrush
        borderBrush: Constants.QorvalynxGray2Brush
        borderThickness: 1
        onClicked: view.execute(view.vm?.PrevoiusDaysHeaderCommand ?? null, null)
    }

    EmptyStateView {
        objectName: "FavoritesEmptyState"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: view.vm?.ShowEmptyState ?? false
        header: ViewStrings.texts.MainPageViewNoFavoritesMessage
    }
    EmptyStateView {
        objectName: "FavoritesEmptyState2"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: view.vm?.ShowEmptyState2 ?? false
        header: ViewStrings.texts.EmptyStateFavoritesUpcomingMatches
    }

    DelegateChooser {
        id: rowChooser
        role: "rowKind"
        DelegateChoice {
            roleValue: FavoritesRowKind.Tournament
            FavoritesTournamentTemplate { required property var model; item: model.item }
        }
        DelegateChoice {
            roleValue: FavoritesRowKind.Event
            EventTemplate { required property var model; item: model.item }
        }
        DelegateChoice {
            roleValue: FavoritesRowKind.FootballEvent
            FootballEventTemplate { required property var model; item: model.item }
        }
        // The date header of a day.
        DelegateChoice {
            roleValue: FavoritesRowKind.DateInfoHeader
            Rectangle {
                id: dateHeader
                objectName: "DateInfoHeader"
                Accessible.role: Accessible.ListItem
                Accessible.name: AccessibleText.of(dateHeader)
                required property var model
                readonly property QtObject item: model.item
                width: ListView.view ? ListView.view.width : 0
                height: 44
                color: Constants.QorvalynxBlackF0Brush
                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    TextBlock {
                        objectName: "AdditionalText"
                        visible: dateHeader.item ? Bind.visible(dateHeader.item.AdditionalTextVisibility) : false
                        text: dateHeader.item?.AdditionalText ?? ""
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        font.bold: true
                        color: Constants.QorvalynxGreenCBrush
                    }
                    TextBlock {
                        objectName: "DateText"
                        text: dateHeader.item?.DateString ?? ""
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        color: Constants.QorvalynxBlackBrush
                    }
                }
                TextBlock {
                    objectName: "NumberOfEventsText"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: dateHeader.item?.NumberOfEventsString ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: Constants.QorvalynxBlack80Brush
                }
            }
        }
        // Nothing coming up: the same text whatever the row's item holds.
        DelegateChoice {
            roleValue: FavoritesRowKind.EmptyItem
            Item {
                objectName: "EmptyItem"
                id: emptyItem
                Accessible.role: Accessible.ListItem
                Accessible.name: AccessibleText.of(emptyItem)
                required property var model
                width: ListView.view ? ListView.view.width : 0
                height: 56
                TextBlock {
                    objectName: "EmptyItemText"
                    anchors.centerIn: parent
                    // Read once, when the row is bound.
                    Component.onCompleted: text = ViewStrings.texts.EmptyStateFavoritesUpcomingMatches
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    color: Constants.QorvalynxBlack80Brush
                }
            }
        }
        // The separator between the previous days and the coming ones.
        DelegateChoice {
            roleValue: FavoritesRowKind.Separator
            Item { objectName: "Separator"; required property var model; width: ListView.view ? ListView.view.width : 0; height: 8 }
        }
        DelegateChoice { Item { width: 0; height: 0 } }
    }

    // The tab's command bar: notifications (mute / unmute), removing finished matches, editing.
    commandBar: Rectangle {
        id: bar
        objectName: "FavoritesCommandBar"
        property QtObject dataContext: view.dataContext
        height: 64
        color: Constants.QorvalynxGreenABrush

        Row {
            anchors.centerIn: parent
            spacing: 8

            ThreeStateAppBarButton {
                id: notificationsButton
                objectName: "NotificationsButton"
                property QtObject dataContext: bar.dataContext
                currentState: view.vm && view.vm.NotificationsButtonState ? ThreeStateAppBarButton.State2 : ThreeStateAppBarButton.State1
                state1Label: ViewStrings.texts.SettingsPageViewBlockNotifications
                state2Label: ViewStrings.texts.SettingsPageViewBlockNotificationsOnContent
                // The mute picture in both states; the label says which state it is.
                state1Content: Assets.ic_app_bar_notification_mute_80
                state2Content: Assets.ic_app_bar_notification_mute_80
                Accessible.role: Accessible.Button
                Accessible.name: currentState === ThreeStateAppBarButton.State2 ? state2Label : state1Label
                state2Command: view.vm?.UnmuteNotificationsCommand ?? null
                onState1Tap: view.threeStateAppBarButton_OnState1Tap(notificationsButton)
            }
            CustomButton {
                id: removeFinishedButton
                objectName: "RemoveFinishedButton"
                text: ViewStrings.texts.Delete_events_Header
                enabled: view.vm?.RemoveFinishedIsEnabled ?? false
                opacity: enabled ? 1 : 0.4
                padding: 0
                foregroundColor: Constants.QorvalynxWhiteBrush
                pointerOverBackground: Qt.rgba(1, 1, 1, 0.15)
                pressedBackground: Qt.rgba(1, 1, 1, 0.25)
                // Like the command-bar button beside it: its picture above its label.
                implicitWidth: Math.max(68, implicitContentWidth + 8)
                implicitHeight: 60
                contentItem: Column {
                    topPadding: 8
                    spacing: 8
                    Image {
                        objectName: "RemoveFinishedPicture"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 20
                        height: 20
                        source: Assets.ic_app_bar_delete_80
                    }
                    TextBlock {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: removeFinishedButton.text
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: removeFinishedButton.currentForeground
                    }
                }
                onClicked: view.execute(view.vm?.RemoveFinishedEventsCommand ?? null, null)
            }
        }
    }
}
