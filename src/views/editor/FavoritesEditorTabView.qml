import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Views
import Qorvalynx.Resources

// One tab of the favourites editor: what the user follows of one kind, grouped by sport, then the
// suggestions not followed yet. Every row has its follow button; following or unfollowing here is
// the same action as anywhere else. The editor tabs of teams, competitions and players build on it.
BaseTabView {
    id: view
    objectName: "FavoritesEditorTabView"

    readonly property FavoritesEditorTabViewModel vm: dataContext as FavoritesEditorTabViewModel
    readonly property alias listView: list
    // What the tab says while it has nothing to show; each editor tab may say it its own way.
    property string emptyText: ViewStrings.texts.FavoritesEditorViewEmpty

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxWhiteBrush
    }

    RowKindModel {
        id: rows
        source: view.vm?.Items ?? null
        rowKindOf: RowKindOf.FavoritesEditor
    }

    ListView {
        id: list
        objectName: "EditorList"
        anchors.fill: parent
        clip: true
        reuseItems: true
        currentIndex: -1
        model: rows
        delegate: FavoritesEditorRowChooser { }

        // A tap on a row opens what the row stands for (the view model decides).
        function openRow(row) {
            var command = view.vm?.ItemSelectedCommand ?? null
            if (row < 0 || !command)
                return
            var item = rows.ItemAt(row)
            if (command.CanExecute(item))
                command.Execute(item)
        }
        TapHandler {
            id: rowTapHandler
            onTapped: function(eventPoint) {
                // A handler declared in a list sits on the list's content item; rows are found in content
                // coordinates wherever it sits, so a scrolled list or one with a header hits the tapped row.
                var point = rowTapHandler.parent.mapToItem(list.contentItem, eventPoint.position.x, eventPoint.position.y)
                list.openRow(list.indexAt(point.x, point.y))
            }
        }
        // And so does assistive technology's press action on a row.
        RowPressActions {
            view: list
            onRowPressed: function(row) { list.openRow(row) }
        }

        ScrollBar.vertical: ScrollBar { }
    }

    TextBlock {
        objectName: "EmptyState"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: view.vm?.IsLoading === false && rows.count === 0
        text: view.emptyText
        textFormat: Text.PlainText
        font.pixelSize: 16
        color: Constants.QorvalynxBlack80Brush
    }

    BusyIndicator {
        objectName: "LoadingIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 24
        running: view.vm?.IsLoading === true
        visible: running
    }
}
