import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Resources

// The seasons of a competition by name; picking one runs the host's season command with it and
// closes the flyout at once. The host binds the seasons and the command (a competition page
// offers Seasons, CurrentSeason and SeasonSelectedCommand).
CustomFlyout {
    id: flyout
    objectName: "SeasonSelecFlyout"
    property var seasons: null
    property QtObject currentSeason: null
    property QtObject seasonSelectedCommand: null

    // As wide as the longest season name (a name is often the competition's name and the years),
    // and inside the window.
    property real widestRow: 0
    padding: 0
    margins: 8
    width: Math.max(220, widestRow)
    height: Math.min(360, Math.max(40, seasonList.rowCount * 40))
    modal: false

    // Every opening starts on the season shown; the keyboard is there.
    initialFocusItem: seasonList.listView
    onAboutToShow: {
        var list = seasonList.listView
        var rows = seasonList.rows
        if (!list || !rows)
            return
        var current = rows.count > 0 ? 0 : -1
        for (var row = 0; row < rows.count; ++row)
            if (rows.ItemAt(row) === flyout.currentSeason)
                current = row
        list.currentIndex = current
        if (current >= 0)
            list.positionViewAtIndex(current, ListView.Contain)
    }

    // Any change of the list's selection closes the flyout; the selection itself reaches the host
    // through its command.
    function seasonListView_OnSelectionChanged() {
        flyout.close()
    }

    background: Rectangle {
        color: Constants.QorvalynxWhiteBrush
        border.color: Constants.QorvalynxBlackE0Brush
        radius: 4
    }

    contentItem: CustomListView {
        id: seasonList
        objectName: "SeasonListView"
        readonly property int rowCount: listView ? listView.count : 0
        itemsSource: flyout.seasons
        itemSelectedCommand: flyout.seasonSelectedCommand
        Component.onCompleted: seasonList.SelectionChanged.connect(flyout.seasonListView_OnSelectionChanged)
        delegate: Item {
            required property var model
            objectName: "SeasonRow"
            width: ListView.view ? ListView.view.width : 220
            height: 40
            Accessible.role: Accessible.ListItem
            Accessible.name: model.item?.Name ?? ""
            Accessible.selected: model.item && model.item === flyout.currentSeason
            Rectangle {
                anchors.fill: parent
                color: model.item && model.item === flyout.currentSeason ? Constants.QorvalynxBlackF0Brush : "transparent"
            }
            TextBlock {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                onImplicitWidthChanged: flyout.widestRow = Math.max(flyout.widestRow, implicitWidth + 24)
                font.pixelSize: 14
                color: Constants.QorvalynxBlackBrush
                textFormat: Text.PlainText
                text: model.item?.Name ?? ""
            }
        }
    }
}
