import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The entry that asks for the longer list of one kind of result; its caption in capitals.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    itemType: "SearchLoadMoreViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Search.SearchLoadMoreViewModel"
    readonly property SearchLoadMoreViewModel vm: dataRoot as SearchLoadMoreViewModel

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: 360
    implicitHeight: 44

    Rectangle {
        objectName: "Background"
        anchors.fill: parent
        color: hover.hovered ? Constants.QorvalynxGray1Brush : "transparent"
    }

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }

    TextBlock {
        objectName: "Text"
        anchors.centerIn: parent
        // A caption that is not text shows nothing.
        text: root.vm && typeof root.vm.Text === "string" ? root.vm.Text.toLocaleUpperCase(Qt.locale()) : ""
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.bold: true
        color: Constants.QorvalynxGreenCBrush
    }
}
