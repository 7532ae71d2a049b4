import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The muting choices of the favourites tab, shown above its notifications button: two hours, four
// hours, until eight in the morning, and the way to the notification settings. Each button runs its
// command of the tab's view model and closes the flyout. A new flyout is made for every opening.
CustomFlyout {
    id: flyout
    objectName: "FavoritesTabNotificationsFlyout"

    // The favourites tab's view model (the button's data context).
    property QtObject dataContext: null
    // Filled flush against the edge, like the app's other option flyouts.
    padding: 0

    background: Rectangle {
        color: Constants.QorvalynxWhiteBrush
        border.color: Constants.QorvalynxGray2Brush
        radius: 4
    }

    function button_OnClick() {
        flyout.close()
    }

    function execute(command, parameter) {
        if (command && command.CanExecute(parameter))
            command.Execute(parameter)
    }

    contentItem: Column {
        width: 240
        Repeater {
            model: [
                { name: "MuteTwoHoursButton", text: ViewStrings.texts.DisableNotificationsDialogTwoHours, period: 0 },
                { name: "MuteFourHoursButton", text: ViewStrings.texts.DisableNotificationsDialogFourHours, period: 1 },
                { name: "MuteUntilEightButton", text: flyout.dataContext instanceof FavoritesTabViewModel ? flyout.dataContext.MuteUntilEightText() : "", period: 2 },
                { name: "NotificationSettingsButton", text: ViewStrings.texts.SettingsPageViewNotificationsSettings, period: -1 }
            ]
            delegate: CustomButton {
                required property var modelData
                objectName: modelData.name
                width: 240
                height: 44
                text: modelData.text
                font.pixelSize: 14
                foregroundColor: Constants.QorvalynxBlackBrush
                pointerOverBackground: Constants.QorvalynxBlackF0Brush
                pressedBackground: Constants.QorvalynxBlackE0Brush
                onClicked: {
                    if (!flyout.dataContext)
                        return flyout.button_OnClick()
                    if (modelData.period >= 0)
                        flyout.execute(flyout.dataContext.MuteNotificationsCommand, modelData.period)
                    else
                        flyout.execute(flyout.dataContext.NavigateToNotificationSettingsCommand, null)
                    flyout.button_OnClick()
                }
            }
        }
    }
}
