import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// The editorial news, paged in as the list scrolls. A large item shows its picture across the row
// above the title; a small one a picture beside it. An item without a picture shows none.
BaseTabView {
    id: tab
    objectName: "QorvalynxNewsTabView"
    readonly property QorvalynxNewsTabViewModel vm: dataContext as QorvalynxNewsTabViewModel

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxWhiteBrush
    }

    ListView {
        id: newsList
        objectName: "QorvalynxNewsList"
        anchors.fill: parent
        clip: true
        reuseItems: true
        model: tab.vm?.Items ?? null
        delegate: Item {
            id: row
            required property var model
            readonly property QorvalynxNewsItemViewModel item: model.item
            readonly property bool isLarge: item?.IsLarge === true
            readonly property bool hasPicture: item ? (item.ThumbnailUrl !== undefined && item.ThumbnailUrl !== null
                                                       && String(item.ThumbnailUrl).length > 0) : false
            objectName: isLarge ? "LargeItemTemplate" : "SmallItemTemplate"
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(row)
            width: ListView.view ? ListView.view.width : 0
            height: isLarge ? (hasPicture ? picture.height + texts.implicitHeight + 36 : texts.implicitHeight + 24)
                            : Math.max(texts.implicitHeight, hasPicture ? 72 : 0) + 24

            CustomImage {
                id: picture
                objectName: "Thumbnail"
                visible: row.hasPicture
                x: 16
                y: 12
                width: row.isLarge ? row.width - 32 : 108
                // A large picture stays within a third of a tall window: the first rows show with it.
                height: row.isLarge ? Math.min(Math.round(width * 9 / 16), 220) : 72
                background: Constants.QorvalynxGray1Brush
                uriSource: row.hasPicture ? row.item.ThumbnailUrl : ""
            }
            Column {
                id: texts
                x: row.isLarge || !row.hasPicture ? 16 : picture.x + picture.width + 12
                y: row.isLarge && row.hasPicture ? picture.y + picture.height + 12 : 12
                width: row.width - x - 16
                spacing: 4
                TextBlock {
                    objectName: "Category"
                    width: parent.width
                    visible: text.length > 0
                    text: row.item?.Category ?? ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Constants.QorvalynxGreenCBrush
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    font.capitalization: Font.AllUppercase
                }
                TextBlock {
                    objectName: "Title"
                    width: parent.width
                    text: row.item?.Title ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: row.isLarge ? 3 : 2
                    elide: Text.ElideRight
                    color: Constants.QorvalynxBlackBrush
                    font.pixelSize: row.isLarge ? 18 : 15
                    font.weight: Font.DemiBold
                }
                TextBlock {
                    objectName: "Published"
                    text: row.item?.Published ?? ""
                    textFormat: Text.PlainText
                    color: Constants.QorvalynxGray3Brush
                    font.pixelSize: 12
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

    // The first page has not arrived yet.
    BusyIndicator {
        objectName: "LoadingIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 24
        running: tab.vm?.IsLoading === true
        visible: running
    }

    // The feed had nothing to show, or could not be read.
    EmptyStateView {
        objectName: "QorvalynxNewsEmptyState"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: tab.vm?.ShowEmptyState === true
        header: ViewStrings.texts?.QorvalynxNewsEmptyStateHeader ?? ""
        subheader: ViewStrings.texts?.QorvalynxNewsEmptyStateSubheader ?? ""
    }
}
