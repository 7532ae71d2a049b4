import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The header of one sport in the editor, with its divider line.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    itemType: "FavoritesEditorSportHeaderViewModel"
    dataType: "Qorvalynx.ViewModels.Other.FavoritesEditor.FavoritesEditorSportHeaderViewModel"
    readonly property FavoritesEditorSportHeaderViewModel vm: dataRoot as FavoritesEditorSportHeaderViewModel
    property bool suggestion: false

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: 360
    implicitHeight: 36

    Rectangle {
        objectName: "Background"
        anchors.fill: parent
        color: root.suggestion ? Constants.QorvalynxGreen7Brush : "transparent"
    }

    Rectangle {
        objectName: "Divider"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: parent.right
        height: 1
        color: Constants.QorvalynxGray1Brush
        // 0 is Visible.
        visible: Bind.visible(root.vm?.DividerVisibility)
    }

    TextBlock {
        objectName: "Text"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: root.vm?.SportName || ""
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.letterSpacing: 0.5
        font.capitalization: Font.AllUppercase
        color: Constants.QorvalynxBlack80Brush
    }
}
