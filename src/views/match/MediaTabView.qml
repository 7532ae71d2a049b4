import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The highlights of a match, one highlight row each (thumbnail with its play, news or odds mark,
// title, subtitle, age and watched note); a tap opens the video or the news.
BaseTabView {
    id: view
    readonly property MediaTabViewModel vm: dataContext as MediaTabViewModel

    CustomListView {
        id: listView
        objectName: "ListView"
        anchors.fill: parent
        selectionMode: CustomListView.Single
        itemsSource: view.vm?.Items ?? null
        itemSelectedCommand: view.vm?.ItemSelectedCommand ?? null
        // Every row of the list is a highlight.
        delegate: highlightRow
    }

    // A highlight: the row template of every list of highlights, with its news and odds marks.
    Component {
        id: highlightRow
        EventHighlightTemplate {
            required property var model
            objectName: "HighlightRow"
            width: ListView.view ? ListView.view.width : implicitWidth
            item: model.item
        }
    }
}
