import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The header between the followed items and the suggestions, with its divider line.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    itemType: "FavoritesEditorCategoryHeaderViewModel"
    dataType: "Qorvalynx.ViewModels.Other.FavoritesEditor.FavoritesEditorCategoryHeaderViewModel"
    readonly property FavoritesEditorCategoryHeaderViewModel vm: dataRoot as FavoritesEditorCategoryHeaderViewModel

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: 360
    implicitHeight: 52

    Rectangle {
        objectName: "Divider"
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: Constants.QorvalynxGray1Brush
        // 0 is Visible.
        visible: Bind.visible(root.vm?.DividerVisibility)
    }

    TextBlock {
        objectName: "Text"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        text: root.vm?.Text || ""
        textFormat: Text.PlainText
        font.pixelSize: 18
        font.bold: true
        color: Constants.QorvalynxGreenCBrush
    }
}
