import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The row that stands in the pinned-leagues group while no league is pinned. Its text is read
// once, when the row gets its item.
DataTemplate {
    id: root
    // A screen reader gets the row as a list item named by what it shows.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleText.of(root)
    itemType: "PinnedLeaguesEmptyStateItemViewModel"
    dataType: "Qorvalynx.ViewModels.Other.PinnedLeaguesEmptyStateItemViewModel"
    readonly property PinnedLeaguesEmptyStateItemViewModel vm: dataRoot as PinnedLeaguesEmptyStateItemViewModel
    implicitWidth: 360
    // A list row spans the list.
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: 56

    onVmChanged: {
        if (vm?.Strings)
            subheader.text = Bind.text(vm.Strings.EmptyStatePinnedLeaguesSubheader)
    }

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxWhiteBrush
    }
    TextBlock {
        id: subheader
        objectName: "SubheaderText"
        x: 16
        width: root.width - 32
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 13
        textFormat: Text.PlainText
        color: Constants.QorvalynxBlack80Brush
    }
}
