import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The home page's leagues tab: the sport's rankings entries and special competition under their
// group headers, then the categories, each opening into its competitions (sections of them for
// tennis). A category the view model opens is brought to the top of the list.
BaseTabView {
    id: view

    readonly property LeaguesTabViewModel vm: dataContext as LeaguesTabViewModel

    readonly property alias listView: leaguesList


    // A tapped row goes to the tab's selection command (handed over from script, with its item).
    function selectItem(item) {
        var command = view.vm?.ItemSelectedCommand ?? null
        if (command && item && command.CanExecute(item))
            command.Execute(item)
    }

    // A tennis category opens at its nearest section.
    Connections {
        target: view.vm
        ignoreUnknownSignals: true
        function onGroupOpened(group) { leaguesList.animateGroupWithTop(group) }
        function onNearestSectionChanged() {
            if (view.vm.NearestSection)
                leaguesList.ScrollIntoView(view.vm.NearestSection, 1)
        }
    }


    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxPageBackground
    }

    GroupListView {
        id: leaguesList
        objectName: "ListView"
        anchors.fill: parent
        itemsPath: "GroupItems"
        groupItemsSource: view.vm?.Items ?? null
        rowKindOf: RowKindOf.Leagues
        delegate: rowChooser
        Component.onCompleted: {
            leaguesList.GroupClick.connect(view.selectItem)
            leaguesList.GroupChildClick.connect(view.selectItem)
        }
    }

    DelegateChooser {
        id: rowChooser
        role: "rowKind"
        DelegateChoice {
            roleValue: LeaguesRowKind.Tournament
            LeaguesTournamentTemplate { required property var model; item: model.item }
        }
        DelegateChoice {
            roleValue: LeaguesRowKind.Category
            PlainCategoryTemplate { required property var model; item: model.item }
        }
        // The special competition: its flag and name, read when the row is bound.
        DelegateChoice {
            roleValue: LeaguesRowKind.Euro2016Item
            Rectangle {
                id: special
                objectName: "Euro2016Item"
                Accessible.role: Accessible.ListItem
                Accessible.name: AccessibleText.of(special)
                required property var model
                property string name: ""
                property string flagUri: ""
                function bind() {
                    var item = model.item
                    name = item?.Name ?? ""
                    flagUri = item?.FlagUri ?? ""
                }
                Component.onCompleted: bind()
                ListView.onReused: bind()
                width: ListView.view ? ListView.view.width : 0
                height: 48
                color: Constants.QorvalynxWhiteBrush
                CustomImage {
                    id: flag
                    objectName: "FlagImage"
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 18
                    visible: special.flagUri !== ""
                    uriSource: special.flagUri
                }
                TextBlock {
                    objectName: "NameText"
                    anchors.left: parent.left
                    // Where the country rows put their names, in their style.
                    anchors.leftMargin: 52
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: special.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    color: Constants.QorvalynxBlack40Brush
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Constants.QorvalynxBlackF0Brush }
            }
        }
        // A rankings entry: its picture and title, read when the row is bound.
        DelegateChoice {
            roleValue: LeaguesRowKind.RankingItem
            Rectangle {
                id: ranking
                objectName: "RankingItem"
                Accessible.role: Accessible.ListItem
                Accessible.name: AccessibleText.of(ranking)
                required property var model
                property string title: ""
                property string imageUri: ""
                function bind() {
                    var item = model.item
                    title = item?.Title ?? ""
                    imageUri = item?.ImageUri ?? ""
                }
                Component.onCompleted: bind()
                ListView.onReused: bind()
                width: ListView.view ? ListView.view.width : 0
                height: 48
                color: Constants.QorvalynxWhiteBrush
                CustomImage {
                    objectName: "RankingImage"
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    visible: ranking.imageUri !== ""
                    uriSource: ranking.imageUri
                }
                TextBlock {
                    objectName: "TitleText"
                    anchors.left: parent.left
                    // Where the country rows put their names, in their style.
                    anchors.leftMargin: 52
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: ranking.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    color: Constants.QorvalynxBlack40Brush
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Constants.QorvalynxBlackF0Brush }
            }
        }
        // A group header ("Rankings", "Leagues" ...), read when the row is bound.
        DelegateChoice {
            roleValue: LeaguesRowKind.GroupHeader
            Rectangle {
                id: groupHeader
                objectName: "GroupHeader"
                Accessible.role: Accessible.ListItem
                Accessible.name: AccessibleText.of(groupHeader)
                required property var model
                property string title: ""
                function bind() { title = model.item?.Title ?? "" }
                Component.onCompleted: bind()
                ListView.onReused: bind()
                width: ListView.view ? ListView.view.width : 0
                height: 40
                color: Constants.QorvalynxBlackF0Brush
                TextBlock {
                    objectName: "TitleText"
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: groupHeader.title
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    font.bold: true
                    font.capitalization: Font.AllUppercase
                    color: Constants.QorvalynxBlack80Brush
                }
            }
        }
        // The title of a section of competitions, read when the row is bound.
        DelegateChoice {
            roleValue: LeaguesRowKind.SectionTitle
            Item {
                id: section
                objectName: "SectionTitle"
                required property var model
                property string title: ""
                function bind() { title = model.item?.Title ?? "" }
                Component.onCompleted: bind()
                ListView.onReused: bind()
                width: ListView.view ? ListView.view.width : 0
                height: 36
                TextBlock {
                    objectName: "TitleText"
                    anchors.left: parent.left
                    anchors.leftMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: section.title
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    font.bold: true
                    color: Constants.QorvalynxGreenCBrush
                }
            }
        }
        DelegateChoice { Item { width: 0; height: 0 } }
    }
}
