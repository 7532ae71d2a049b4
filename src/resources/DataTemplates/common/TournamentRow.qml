import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The common row of a tournament: a picture, the name and, where the variant has them, the note
// on the player statistics the tournament offers and the pin toggle. The variants choose which
// properties of the tournament item they show.
DataTemplate {
    id: root
    itemType: "TournamentViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Tournaments.TournamentViewModel"
    readonly property TournamentViewModel vm: dataRoot as TournamentViewModel
    implicitWidth: 360
    // A list row spans the list.
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: hasNote && note.visible ? 64 : 48

    // The item's property for the name, for the picture, and (optional) for the name's colour.
    property string nameProperty: "Name"
    property string imageProperty: "ImageUri"
    property string nameColorProperty: ""
    property bool hasNote: false
    property bool hasPin: false

    // A screen reader gets the row as a list item named by its tournament and the note on its
    // player statistics.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxWhiteBrush
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Constants.QorvalynxBlackF0Brush
    }

    Image {
        id: picture
        objectName: "TournamentImage"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 24; height: 24
        sourceSize.width: 48
        sourceSize.height: 48
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        source: Bind.url(root.vm?.[root.imageProperty])
    }

    Column {
        x: 52
        width: (pin.visible ? pin.x : root.width) - x - 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        TextBlock {
            id: nameText
            objectName: "NameText"
            width: parent.width
            font.pixelSize: 14
            font.weight: Font.Medium
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: root.nameColorProperty.length > 0
                   ? Bind.color(root.vm?.[root.nameColorProperty], Constants.QorvalynxBlack40Brush)
                   : Constants.QorvalynxBlack40Brush
            text: Bind.text(root.vm?.[root.nameProperty])
        }
        TextBlock {
            id: note
            objectName: "NoteText"
            width: parent.width
            visible: root.hasNote && Bind.visible(root.vm?.StatisticsInfoMessageVisibility)
            font.pixelSize: 12
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: Constants.QorvalynxBlack80Brush
            text: root.hasNote ? Bind.text(root.vm?.StatisticsInfoMessage) : ""
        }
    }

    FavoritesButton {
        id: pin
        objectName: "PinButton"
        visible: root.hasPin
        x: root.width - width - 8
        anchors.verticalCenter: parent.verticalCenter
        width: 40; height: 40
        imageWidth: 20; imageHeight: 20
        inFavoritesImageSource: "qrc:/Assets/Images/Rows/pin_on.svg"
        notInFavoritesImageSource: "qrc:/Assets/Images/Rows/pin_off.svg"
        addToFavoritesCommand: root.hasPin ? root.vm?.PinCommand ?? null : null
        removeFromFavoritesCommand: root.hasPin ? root.vm?.UnpinCommand ?? null : null
        isInFavorites: root.hasPin && (root.vm?.IsPinned ?? false)
        Accessible.role: Accessible.Button
        Accessible.name: root.vm && root.vm.Strings ? (isInFavorites ? root.vm.Strings.AccessibleUnpinLeague : root.vm.Strings.AccessiblePinLeague) : ""
    }
}
