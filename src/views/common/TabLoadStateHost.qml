import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// Holds the view of one tab of a page and shows the tab's load state around it, the same for every
// tab: while a load without an answer has taken a moment, an indicator; when the load got no answer
// and there is nothing earlier to show, the service cannot be reached, with a retry, in place of the
// tab's view (so that no empty-state text of the tab shows for a failure); when a refresh got no
// answer and the earlier answer stays on screen, a band above it says since when.
Item {
    id: host

    // The tab view model (its "pageItem" in the pivot).
    property var tab: null
    readonly property BaseTabViewModel tabViewModel: tab as BaseTabViewModel
    readonly property string staleSince: tabViewModel?.StaleSince ?? ""
    readonly property bool failed: tabViewModel?.ShowLoadFailed === true
    readonly property bool loadingShown: tabViewModel?.ShowLoadingIndicator === true
    readonly property alias viewHost: viewHost

    // The tab's view arrived or changed.
    signal viewChanged()

    Rectangle {
        id: staleBar
        objectName: "StaleDataBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        visible: host.staleSince !== "" && !host.failed
        height: visible ? staleText.implicitHeight + 16 : 0
        color: Constants.QorvalynxGray1Brush
        // Said to a screen reader as it appears, and there to read while it stays.
        AccessibleAlert { text: staleText.text; shown: staleBar.visible }
        TextBlock {
            id: staleText
            objectName: "StaleDataText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: String(ViewStrings.texts.ListNotCurrentMessage).replace("%1", host.staleSince)
            font.pixelSize: 13
            color: Constants.QorvalynxBlack40Brush
        }
    }

    Item {
        id: viewHost
        objectName: "TabViewHost"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: staleBar.bottom
        anchors.bottom: parent.bottom
        visible: !host.failed
        View.model: host.tab
        onChildrenChanged: host.viewChanged()
    }

    // The load has taken longer than a moment and nothing has come yet.
    Column {
        objectName: "TabLoadingIndicator"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 320)
        spacing: 12
        visible: host.loadingShown && !host.failed
        Accessible.role: Accessible.ProgressBar
        Accessible.name: ViewStrings.texts.LoadStateLoading

        CustomProgressBar {
            width: parent.width
            indeterminate: true
            barColor: Constants.QorvalynxGreenABrush
        }
        TextBlock {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: ViewStrings.texts.LoadStateLoading
            font.pixelSize: 14
            color: Constants.QorvalynxBlack40Brush
        }
    }

    // The load got no answer and nothing earlier is shown.
    Rectangle {
        objectName: "TabLoadFailed"
        anchors.fill: parent
        visible: host.failed
        color: Constants.QorvalynxPageBackground

        EmptyStateView {
            objectName: "TabLoadFailedState"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            header: ViewStrings.texts.EmptyStateServiceUnreachableHeader
            subheader: ViewStrings.texts.LoadStateFailedSubheader
            actionText: ViewStrings.texts.LoadStateRetry
            actionCommand: host.tabViewModel?.RetryCommand ?? null
        }
    }
}
