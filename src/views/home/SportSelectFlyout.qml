import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Resources

// The sport chooser of the home page: one row per sport with its icon, its name and its live and
// total match counts. Choosing a row hands the sport to the page (the list's selection command)
// and closes the flyout.
CustomFlyout {
    id: flyout
    objectName: "SportSelectFlyout"

    // The home page's view model: SportList, SportSelectedCommand.
    property QtObject dataContext: null
    readonly property alias list: sportList

    width: 300
    height: Math.min(560, sportList.contentHeight + topPadding + bottomPadding)
    // Kept inside the window: in a low window the list is shorter and scrolls.
    margins: 8
    padding: 0
    modal: false

    background: Rectangle {
        color: Constants.QorvalynxWhiteBrush
        border.color: Constants.QorvalynxGray2Brush
        radius: 4
    }

    // Any change of the list's selection closes the flyout; the chosen sport goes to the page's
    // selection command.
    function sportListView_OnSelectionChanged(item) {
        flyout.close()
        var command = flyout.dataContext?.SportSelectedCommand ?? null
        if (command && item && command.CanExecute(item))
            command.Execute(item)
    }

    contentItem: CustomListView {
        id: sportList
        readonly property real contentHeight: listView ? listView.contentHeight : 0
        implicitHeight: contentHeight
        itemsSource: flyout.dataContext?.SportList ?? null
        // Rows are selectable; the selection itself is handled above.
        itemSelectedCommand: QtObject {
            function canExecute(parameter) { return true }
            function execute(parameter) {}
        }
        Component.onCompleted: sportList.SelectionChanged.connect(flyout.sportListView_OnSelectionChanged)
        delegate: sportRow

        // The keyboard is on the list's current row: the arrows move through the sports, Return,
        // Enter or Space chooses one (the list's own keys).
        Accessible.role: Accessible.List
    }

    // Every opening starts on the sport shown, in view; the keyboard is there.
    initialFocusItem: sportList.listView
    onAboutToShow: {
        var list = sportList.listView
        if (!list)
            return
        list.currentIndex = flyout.currentSportRow()
        if (list.currentIndex >= 0)
            list.positionViewAtIndex(list.currentIndex, ListView.Contain)
        else
            list.positionViewAtBeginning()
    }

    // The row of the sport the page shows; the first row when none is.
    function currentSportRow() {
        var rows = sportList.rows
        var count = rows ? rows.count : 0
        for (var row = 0; row < count; ++row)
            if (flyout.isCurrent(rows.ItemAt(row)))
                return row
        return count > 0 ? 0 : -1
    }

    // Whether the row's sport is the one the page shows.
    function isCurrent(item) {
        var current = flyout.dataContext?.CurrentSport ?? null
        return item && current ? item.Name === current.Name && item.SportImageUri === current.SportImageUri : false
    }

    Component {
        id: sportRow
        Rectangle {
            id: row
            objectName: "SportRow"
            required property var item
            required property int index
            readonly property bool current: flyout.isCurrent(row.item)
            width: ListView.view ? ListView.view.width : 300
            height: 52
            color: rowArea.containsMouse || (row.ListView.isCurrentItem && row.ListView.view.activeFocus) ? Constants.QorvalynxGray1Brush : "transparent"
            Accessible.role: Accessible.ListItem
            Accessible.name: row.item?.Name ?? ""
            // Its counts of live and of all matches.
            Accessible.description: AccessibleText.of(counts, " ")
            Accessible.selected: row.current

            // The sport shown now is marked.
            Rectangle {
                objectName: "CurrentSportMark"
                visible: row.current
                width: 4
                height: parent.height
                color: Constants.QorvalynxGreenCBrush
            }

            Image {
                id: icon
                objectName: "SportImage"
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                sourceSize.width: 48
                sourceSize.height: 48
                source: row.item ? Bind.url(row.item.SportImageUri) : ""
                fillMode: Image.PreserveAspectFit
            }
            TextBlock {
                objectName: "SportName"
                anchors.left: icon.right
                anchors.leftMargin: 14
                anchors.right: counts.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: row.item?.Name ?? ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 15
                font.bold: row.current
                color: Constants.QorvalynxBlackBrush
            }
            // One line of two runs: the live count (in the live colour), then the total.
            Row {
                id: counts
                objectName: "SportCounts"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                TextBlock {
                    objectName: "LiveEventsRun"
                    text: row.item?.LiveEvents ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    font.bold: true
                    color: Constants.QorvalynxRed2Brush
                }
                TextBlock {
                    objectName: "TotalEventsRun"
                    text: row.item?.TotalEvents ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: Constants.QorvalynxBlack80Brush
                }
            }
            // The row takes the press itself and chooses its sport on the click: what lies under
            // the flyout must not be pressed too.
            ClickArea {
                id: rowArea
                anchors.fill: parent
                hoverEnabled: true
                onActivated: sportList.OnItemSelected(row.index)
            }
        }
    }
}
