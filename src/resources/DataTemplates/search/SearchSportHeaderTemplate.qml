import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The header of one sport within a kind of result, with a divider line above it unless it is the
// first sport of its kind.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    itemType: "SearchSportHeaderViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Search.SearchSportHeaderViewModel"
    readonly property SearchSportHeaderViewModel vm: dataRoot as SearchSportHeaderViewModel

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: 360
    implicitHeight: 36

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
