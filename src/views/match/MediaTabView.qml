import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The video highlights of a match: a thumbnail with a play mark, the title, the subtitle and a
// watched note per row; a tap opens the video.
BaseTabView {
    id: view
    readonly property MediaTabViewModel vm: dataContext

    CustomListView {
        id: listView
        objectName: "ListView"
        anchors.fill: parent
        selectionMode: CustomListView.Single
        itemsSource: view.vm ? view.vm.Items : null
        itemSelectedCommand: view.vm ? view.vm.ItemSelectedCommand : null
        // Every row of the list is a highlight.
        delegate: highlightRow
    }

    Component {
        id: highlightRow
        Item {
            id: row
            objectName: "HighlightRow"
            property var item: model.item
            width: ListView.view ? ListView.view.width : 0
            height: 84

            Rectangle {
                id: thumbnail
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 112
                height: 64
                radius: 4
                color: Constants.QorvalynxBlackE0Brush
                clip: true
                Image {
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    source: row.item ? Bind.url(row.item.ThumbnailUrl) : ""
                }
                TextBlock {
                    objectName: "PlayImage"
                    anchors.centerIn: parent
                    visible: row.item ? Bind.visible(row.item.PlayImageVisibility) : false
                    text: "\u25B6"
                    font.pixelSize: 22
                    color: Constants.QorvalynxWhiteBrush
                    // On a dark disc: the thumbnail behind may be light.
                    Rectangle { z: -1; anchors.centerIn: parent; width: 40; height: 40; radius: 20; color: "#99000000" }
                }
            }

            Column {
                anchors.left: thumbnail.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                TextBlock {
                    objectName: "TitleTextBlock"
                    width: parent.width
                    maximumLineCount: 2
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    text: row.item && row.item.Title ? row.item.Title : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    color: row.item ? Bind.color(row.item.TitleForeground, Constants.QorvalynxBlackBrush) : Constants.QorvalynxBlackBrush
                }
                TextBlock {
                    objectName: "SubtitleTextBlock"
                    width: parent.width
                    elide: Text.ElideRight
                    text: row.item && row.item.Subtitle ? row.item.Subtitle : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: row.item ? Bind.color(row.item.SubtitleForeground, Constants.QorvalynxBlack40Brush) : Constants.QorvalynxBlack40Brush
                }
                TextBlock {
                    objectName: "InfoTextBlock"
                    width: parent.width
                    visible: row.item ? Bind.visible(row.item.WatchedTextVisibility) : false
                    elide: Text.ElideRight
                    text: row.item && row.item.Info ? row.item.Info : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    color: Constants.QorvalynxBlack40Brush
                }
            }
        }
    }
}
