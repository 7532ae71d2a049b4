import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// The application's own news: picture, title and publication per row, with a "seen" marker and a
// title colour that follow whether the user has opened the item. A tap opens the item.
BaseTabView {
    id: tab
    objectName: "AppNewsTabView"
    readonly property AppNewsTabViewModel vm: dataContext as AppNewsTabViewModel

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxWhiteBrush
    }

    ListView {
        id: newsList
        objectName: "AppNewsList"
        anchors.fill: parent
        clip: true
        reuseItems: true
        model: tab.vm?.Items ?? null
        delegate: Item {
            id: row
            objectName: "AppNewsItemRow"
            Accessible.role: Accessible.ListItem
            // Nothing opens from this row.
            property bool qorvNotActionable: true
            required property var model
            readonly property AppNewsItemViewModel item: model.item
            width: ListView.view ? ListView.view.width : 0
            height: 96

            // Title, publication and picture are read when the row gets its item.
            function apply() {
                title.text = item?.Title ?? ""
                published.text = item?.Published ?? ""
                picture.source = item?.ThumbnailUrl ?? ""
                applyName()
            }
            // The row says its title, its date and whether it was seen (set, not bound: a bound
            // name here re-enters itself while the row takes its item).
            function applyName() {
                var parts = []
                for (const part of [title.text, published.text, seenText.visible ? seenText.text : ""])
                    if (part.length > 0)
                        parts.push(part)
                row.Accessible.name = parts.join(", ")
            }
            onItemChanged: apply()
            Component.onCompleted: apply()
            ListView.onReused: apply()

            Image {
                id: picture
                objectName: "Thumbnail"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                // An item without a picture takes no room for one.
                visible: String(source) !== ""
                width: visible ? 96 : 0
                height: 64
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                Rectangle {
                    anchors.fill: parent
                    visible: picture.status !== Image.Ready
                    color: Constants.QorvalynxGray1Brush
                }
            }
            Column {
                anchors.left: picture.right
                anchors.leftMargin: picture.visible ? 12 : 0
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                TextBlock {
                    id: title
                    objectName: "Title"
                    width: parent.width
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: row.item && row.item.TitleForeground && row.item.TitleForeground.Color.valid
                           ? row.item.TitleForeground.Color : Constants.QorvalynxBlackBrush
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                }
                Row {
                    spacing: 8
                    TextBlock {
                        id: published
                        objectName: "Published"
                        textFormat: Text.PlainText
                        color: Constants.QorvalynxGray3Brush
                        font.pixelSize: 12
                    }
                    TextBlock {
                        id: seenText
                        objectName: "SeenText"
                        onVisibleChanged: row.applyName()
                        visible: Bind.visible(row.item?.SeenTextVisibility ?? null)
                        text: ViewStrings.texts?.AppNewsViewSeen ?? ""
                        textFormat: Text.PlainText
                        color: Constants.QorvalynxGreenCBrush
                        font.pixelSize: 12
                    }
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                x: 16
                width: parent.width - 32
                height: 1
                color: Constants.QorvalynxGray1Brush
            }
            ClickHandler {
                onActivated: if (tab.vm && tab.vm.ItemSelectedCommand) tab.vm.ItemSelectedCommand.Execute(row.item)
            }
        }
    }
}
