import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// A list of seasons; choosing one other than the season shown hands it to the season command and
// closes the flyout. Choosing the season already shown changes nothing and leaves it open.
CustomFlyout {
    id: flyout

    // The seasons offered (years) and the season shown.
    property var seasons: []
    property var selectedSeason: null
    // Runs with the chosen year.
    property var seasonSelectedCommand: null

    objectName: "FormulaSeasonSelectFlyout"
    // The rows are opaque: the frame shows around them, so the list stands out from the page.
    padding: 1
    width: 160
    height: Math.min((seasonList.listView ? seasonList.listView.contentHeight : 0) + 2 * padding, 320)
    modal: false

    readonly property SelectionRelay seasonChoice: SelectionRelay {
        onSelected: function(season) { flyout.seasonListView_OnSelectionChanged(season) }
    }

    // Every opening starts on the season shown; the keyboard is there.
    initialFocusItem: seasonList.listView
    onAboutToShow: {
        var list = seasonList.listView
        var rows = seasonList.rows
        if (!list || !rows)
            return
        var current = rows.count > 0 ? 0 : -1
        for (var row = 0; row < rows.count; ++row)
            if (rows.ItemAt(row) === flyout.selectedSeason)
                current = row
        list.currentIndex = current
        if (current >= 0)
            list.positionViewAtIndex(current, ListView.Contain)
    }

    function seasonListView_OnSelectionChanged(season) {
        if (season === undefined || season === null || season === selectedSeason)
            return
        if (seasonSelectedCommand)
            seasonSelectedCommand.Execute(season)
        close()
    }

    background: Rectangle {
        color: Constants.QorvalynxWhiteBrush
        border.color: Constants.QorvalynxBlackE0Brush
        radius: 4
    }

    contentItem: CustomListView {
        id: seasonList
        objectName: "SeasonListView"
        itemsSource: flyout.seasons
        itemClickCommand: flyout.seasonChoice
        delegate: Rectangle {
            required property var item
            objectName: "SeasonRow"
            width: ListView.view ? ListView.view.width : 0
            height: 40
            Accessible.role: Accessible.ListItem
            Accessible.name: item !== undefined && item !== null ? String(item) : ""
            Accessible.selected: item === flyout.selectedSeason
            color: item === flyout.selectedSeason ? Constants.QorvalynxBlackF0Brush : Constants.QorvalynxWhiteBrush
            TextBlock {
                objectName: "SeasonTextBlock"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: parent.item !== undefined && parent.item !== null ? String(parent.item) : ""
                textFormat: Text.PlainText
                font.pixelSize: 14
                font.bold: parent.item === flyout.selectedSeason
                color: Constants.QorvalynxBlackBrush
            }
        }
    }
}
