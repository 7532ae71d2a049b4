import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Views

// Asks for a rating: choosing four or five stars rates at once (the primary button's action); a
// lower rating leaves the choice to the buttons.
CustomContentDialog {
    id: dialog
    objectName: "RateReminderDialogView"
    property string message: ""

    function ratingBar_OnRatingChanged(sender) {
        if (sender !== ratingBar)
            return
        var stars = ratingBar.ratingValue
        if (stars < 4)
            return
        var command = dialog.primaryButtonCommand
        if (command && command.CanExecute(null))
            command.Execute(null)
    }

    Column {
        width: parent ? parent.width : 400
        spacing: 16
        // Five empty stars to choose from.
        RatingBar {
            id: ratingBar
            objectName: "RatingBar"
            anchors.horizontalCenter: parent.horizontalCenter
            numberOfStars: 5
            ratingValue: 0
            heightValue: 40
            onRatingChanged: dialog.ratingBar_OnRatingChanged(ratingBar)
        }
        TextBlock {
            id: messageTextBlock
            objectName: "MessageTextBlock"
            width: parent.width
            text: dialog.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "#202020"
            font.pixelSize: 15
        }
    }
}
