import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The line-ups of a match: the starting elevens on a pitch when the tab offers them, the note on
// player ratings, and the list of each side's players (or a basketball box score with its sort
// buttons). Shared while it shows the pitch, the tab's picture is the pitch (the list's header).
BaseTabView {
    id: view
    readonly property LineupsTabViewModel vm: dataContext as LineupsTabViewModel

    Connections {
        target: view.vm
        function onLineupsPictureRequested() {
            var inner = listView.listView
            if (inner && inner.headerItem)
                view.vm.ShareLineupsPicture(inner.headerItem)
        }
    }

    CustomListView {
        id: listView
        objectName: "ListView"
        anchors.fill: parent
        selectionMode: CustomListView.Single
        itemsSource: view.vm?.Items ?? null
        rowKindOf: RowKindOf.Lineups
        itemSelectedCommand: view.vm?.ItemSelectedCommand ?? null
        onListViewChanged: if (listView.listView) listView.listView.header = listHeader
        Component.onCompleted: if (listView.listView) listView.listView.header = listHeader
        delegate: DelegateChooser {
            role: "rowKind"
            DelegateChoice { roleValue: LineupsRowKind.Team; LineupsTeamTemplate { objectName: "LineupsTeamTemplate"; item: model.item } }
            DelegateChoice { roleValue: LineupsRowKind.Player; LineupsPlayerTemplate { objectName: "LineupsPlayerTemplate"; item: model.item } }
            DelegateChoice {
                roleValue: LineupsRowKind.BasketballPlayer
                BasketballPlayerTemplate { objectName: "BasketballPlayerTemplate"; item: model.item }
            }
            DelegateChoice {
                roleValue: LineupsRowKind.BasketballSortSelector
                BasketballSortSelectorTemplate { objectName: "BasketballSortSelectorTemplate"; item: model.item }
            }
        }
    }

    // Whether the person has scrolled the list: until then it shows its top, pitch included.
    property bool listMoved: false
    Connections {
        target: listView.listView
        function onMovementStarted() { view.listMoved = true }
    }

    // The pitch and the ratings note sit above the rows.
    Component {
        id: listHeader
        Column {
            width: listView.width
            // The pitch arrives after the rows: a list keeps its first row in place when its
            // header grows, which would leave the pitch scrolled out above the view.
            onHeightChanged: if (!view.listMoved && listView.listView) listView.listView.positionViewAtBeginning()
            InteractiveLineupsView {
                objectName: "InteractiveLineupsView"
                width: parent.width
                height: visible ? width * 1.3 : 0
                visible: view.vm !== null && view.vm.InteractiveLineups !== null
                dataContext: view.vm?.InteractiveLineups ?? null
            }
            // The note keeps a margin around its wrapped lines; the box, not the text, takes the
            // note's height, so the text's own height never feeds back into its layout.
            Item {
                width: parent.width
                height: ratingsInfo.visible ? ratingsInfo.implicitHeight + 16 : 0
                TextBlock {
                    id: ratingsInfo
                    objectName: "PlayerRatingsInfoTextBlock"
                    x: 16
                    y: 8
                    width: parent.width - 32
                    visible: text !== ""
                    wrapMode: Text.WordWrap
                    text: view.vm?.PlayerRatingsInfoMessage ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: Constants.QorvalynxBlack80Brush
                }
            }
        }
    }
}
