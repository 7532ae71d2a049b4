import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The details of a competition: a head with its logo, name, country, follow control and the
// season's progress, then one list of headers, the title information card, related competitions,
// teams, facts, the featured match and media.
BaseTabView {
    id: tab
    objectName: "LeagueDetailsTabView"
    readonly property LeagueDetailsTabViewModel vm: dataContext as LeagueDetailsTabViewModel

    function text(value) { return value ? value : "" }

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxBlackF0Brush
    }

    CustomListView {
        id: listView
        objectName: "ListView"
        anchors.fill: parent
        itemsSource: tab.vm?.Items ?? null
        rowKindOf: RowKindOf.LeagueDetails
        itemClickCommand: tab.vm?.ItemSelectedCommand ?? null
        delegate: leagueDetailsSelector
    }
    Binding {
        target: listView.listView
        property: "header"
        value: leagueHeader
        when: listView.listView !== null
    }
    // Until the person scrolls, the list shows its top: the head arrives after the first rows, and
    // a list keeps its first row in place when its header grows.
    property bool listMoved: false
    Connections {
        target: listView.listView
        function onMovementStarted() { tab.listMoved = true }
    }

    // The head of the list: logo, name, country, follow control and the season's progress.
    Component {
        id: leagueHeader
        Rectangle {
            objectName: "LeagueHeader"
            width: listView.width
            visible: tab.vm ? Bind.visible(tab.vm.HeaderVisibility) : false
            height: visible ? headerColumn.implicitHeight + 24 : 0
            color: Constants.QorvalynxWhiteBrush
            onHeightChanged: if (!tab.listMoved && listView.listView) listView.listView.positionViewAtBeginning()

            Column {
                id: headerColumn
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 10
                Row {
                    spacing: 12
                    CustomImage {
                        objectName: "LeagueLogo"
                        width: 56
                        height: 56
                        uriSource: tab.vm?.LeagueLogoUri ?? ""
                    }
                    Column {
                        spacing: 4
                        anchors.verticalCenter: parent.verticalCenter
                        TextBlock {
                            objectName: "LeagueName"
                            font.pixelSize: 18
                            font.bold: true
                            color: Constants.QorvalynxBlackBrush
                            textFormat: Text.PlainText
                            text: tab.vm ? tab.text(tab.vm.LeagueName) : ""
                        }
                        Row {
                            spacing: 6
                            CustomImage {
                                width: 16
                                height: 16
                                uriSource: tab.vm?.LeagueCountryUri ?? ""
                            }
                            TextBlock {
                                objectName: "LeagueCountry"
                                font.pixelSize: 13
                                color: Constants.QorvalynxBlack40Brush
                                textFormat: Text.PlainText
                                text: tab.vm ? tab.text(tab.vm.LeagueCountry) : ""
                            }
                        }
                    }
                }
                FollowView {
                    objectName: "FollowView"
                    visible: tab.vm && tab.vm.Tournament ? Bind.visible(tab.vm.FollowViewVisibility) : false
                    isFollowing: tab.vm?.Tournament?.IsFollowing ?? false
                    followCommand: tab.vm?.Tournament?.FollowCommand ?? null
                    unfollowCommand: tab.vm?.Tournament?.UnfollowCommand ?? null
                }
                // The season from its start to its end, filled as far as it has gone.
                Item {
                    objectName: "LeagueProgress"
                    width: parent.width
                    height: 36
                    visible: tab.vm ? Bind.visible(tab.vm.LeagueProgressVisibility) : false
                    Rectangle {
                        id: track
                        y: 6
                        width: parent.width
                        height: 6
                        radius: 3
                        color: Constants.QorvalynxBlackE0Brush
                    }
                    Rectangle {
                        objectName: "LeagueProgressFill"
                        y: 6
                        height: 6
                        radius: 3
                        width: track.width * Math.max(0, Math.min(1, tab.vm?.LeagueFinishPercentage ?? 0))
                        color: tab.vm ? Bind.color(tab.vm.SecondaryColor).a > 0
                                        ? Bind.color(tab.vm.SecondaryColor) : Constants.QorvalynxGreenCBrush
                                      : Constants.QorvalynxGreenCBrush
                    }
                    TextBlock {
                        objectName: "StartDate"
                        y: 18
                        font.pixelSize: 12
                        textFormat: Text.PlainText
                        color: tab.vm && Bind.color(tab.vm.StartDateBrush).a > 0
                               ? Bind.readable(Bind.color(tab.vm.StartDateBrush), Constants.QorvalynxWhiteBrush) : Constants.QorvalynxBlack40Brush
                        text: tab.vm ? tab.text(tab.vm.StartDate) : ""
                    }
                    TextBlock {
                        objectName: "EndDate"
                        y: 18
                        anchors.right: parent.right
                        font.pixelSize: 12
                        textFormat: Text.PlainText
                        color: tab.vm && Bind.color(tab.vm.EndDateBrush).a > 0
                               ? Bind.readable(Bind.color(tab.vm.EndDateBrush), Constants.QorvalynxWhiteBrush) : Constants.QorvalynxBlack40Brush
                        text: tab.vm ? tab.text(tab.vm.EndDate) : ""
                    }
                }
            }
        }
    }

    DelegateChooser {
        id: leagueDetailsSelector
        objectName: "LeagueDetailsRowChooser"
        role: "rowKind"
        DelegateChoice { roleValue: LeagueDetailsRowKind.InfoHeader; delegate: leagueInfoHeaderTemplate }
        DelegateChoice { roleValue: LeagueDetailsRowKind.Info; delegate: leagueInfoTemplate }
        DelegateChoice { roleValue: LeagueDetailsRowKind.Fact; delegate: leagueInfoFactTemplate }
        DelegateChoice { roleValue: LeagueDetailsRowKind.Tournament; delegate: leagueInfoTournamentTemplate }
        DelegateChoice { roleValue: LeagueDetailsRowKind.Team; delegate: leagueInfoTeamTemplate }
        DelegateChoice { roleValue: LeagueDetailsRowKind.MoreNews; delegate: leagueMoreNewsTemplate }
        DelegateChoice { roleValue: LeagueDetailsRowKind.FeaturedMatch; delegate: leagueInfoFeaturedMatchTemplate }
        DelegateChoice { roleValue: LeagueDetailsRowKind.MediaItem; delegate: leagueInfoMediaItemTemplate }
    }

    Component {
        id: leagueInfoHeaderTemplate
        Item {
            id: leagueInfoHeaderTemplateRow
            required property var model
            objectName: "LeagueInfoHeaderTemplate"
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(leagueInfoHeaderTemplateRow)
            width: ListView.view ? ListView.view.width : 360
            height: 44
            TextBlock {
                objectName: "Title"
                x: 12
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                font.pixelSize: 13
                font.bold: true
                font.capitalization: Font.AllUppercase
                color: Constants.QorvalynxBlack40Brush
                textFormat: Text.PlainText
                text: model.item ? tab.text(model.item.Title) : ""
            }
        }
    }

    // The title holder and the clubs with the most titles, as tiles.
    Component {
        id: leagueInfoTemplate
        Item {
            id: card
            required property var model
            objectName: "LeagueInfoTemplate"
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(card)
            width: ListView.view ? ListView.view.width : 360
            height: cardColumn.implicitHeight + 16
            Rectangle {
                anchors.fill: parent
                anchors.margins: 4
                radius: 6
                color: Constants.QorvalynxWhiteBrush
            }
            Column {
                id: cardColumn
                x: 12
                y: 8
                width: parent.width - 24
                spacing: 8
                TextBlock {
                    objectName: "InfoCaption"
                    font.pixelSize: 13
                    font.bold: true
                    color: Constants.QorvalynxBlack40Brush
                    textFormat: Text.PlainText
                    text: card.model.item && card.model.item.Strings ? tab.text(card.model.item.Strings.DetailsPageViewInfo) : ""
                }
                WrapPanel {
                    id: infoPanel
                    objectName: "LeagueInfoListPanel"
                    width: parent.width
                    height: implicitHeight
                    onWidthChanged: LeagueDetailsTabHandlers.LeagueInfoListPanel_OnSizeChanged(infoPanel, card.model.item)
                    Component.onCompleted: LeagueDetailsTabHandlers.LeagueInfoListPanel_OnSizeChanged(infoPanel, card.model.item)
                    Repeater {
                        model: card.model.item?.Items ?? []
                        Column {
                            id: infoEntry
                            required property var modelData
                            objectName: "LeagueInfoEntry"
                            Accessible.role: Accessible.Button
                            Accessible.name: AccessibleText.of(infoEntry)
                            padding: 6
                            spacing: 2
                            TextBlock {
                                font.pixelSize: 11
                                color: Constants.QorvalynxBlack40Brush
                                textFormat: Text.PlainText
                                text: tab.text(modelData.Title)
                            }
                            Row {
                                spacing: 6
                                CustomImage {
                                    width: 20
                                    height: 20
                                    visible: !!modelData.MainImageUri
                                    uriSource: modelData.MainImageUri ? modelData.MainImageUri : ""
                                }
                                TextBlock {
                                    font.pixelSize: 14
                                    color: Bind.color(modelData.MainTextForeground).a > 0
                                           ? Bind.color(modelData.MainTextForeground) : Constants.QorvalynxBlackBrush
                                    textFormat: Text.PlainText
                                    text: tab.text(modelData.MainText)
                                }
                            }
                            TextBlock {
                                font.pixelSize: 12
                                color: Bind.color(modelData.SubTextForeground).a > 0
                                       ? Bind.color(modelData.SubTextForeground) : Constants.QorvalynxBlack40Brush
                                textFormat: Text.PlainText
                                text: tab.text(modelData.SubText)
                            }
                            ClickHandler {
                                onActivated: if (modelData.CanBeSelected) modelData.SelectedCommand.Execute(null)
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: leagueInfoFactTemplate
        Item {
            id: leagueInfoFactTemplateRow
            required property var model
            objectName: "LeagueInfoFactTemplate"
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(leagueInfoFactTemplateRow)
            width: ListView.view ? ListView.view.width : 360
            height: 44
            Rectangle { anchors.fill: parent; color: Constants.QorvalynxWhiteBrush }
            TextBlock {
                objectName: "FactName"
                x: 12
                width: parent.width * 0.6 - 12
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                font.pixelSize: 14
                color: Constants.QorvalynxBlack40Brush
                textFormat: Text.PlainText
                text: model.item ? tab.text(model.item.Name) : ""
            }
            TextBlock {
                objectName: "FactValue"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 14
                font.bold: true
                color: Constants.QorvalynxBlackBrush
                textFormat: Text.PlainText
                text: model.item ? tab.text(model.item.Value) : ""
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Constants.QorvalynxBlackF0Brush }
        }
    }

    Component {
        id: leagueInfoTournamentTemplate
        Item {
            id: leagueInfoTournamentTemplateRow
            required property var model
            objectName: "LeagueInfoTournamentTemplate"
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(leagueInfoTournamentTemplateRow)
            width: ListView.view ? ListView.view.width : 360
            height: 48
            Rectangle { anchors.fill: parent; color: Constants.QorvalynxWhiteBrush }
            CustomImage {
                x: 12
                width: 28
                height: 28
                anchors.verticalCenter: parent.verticalCenter
                uriSource: model.item?.ImageUri ?? ""
                placeholderImageSource: Assets.TournamentPlaceholderImage
            }
            TextBlock {
                objectName: "Name"
                x: 52
                width: parent.width - x - 12
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                font.pixelSize: 15
                color: Constants.QorvalynxBlackBrush
                textFormat: Text.PlainText
                text: model.item ? tab.text(model.item.Name) : ""
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Constants.QorvalynxBlackF0Brush }
        }
    }

    Component {
        id: leagueInfoTeamTemplate
        Item {
            id: leagueInfoTeamTemplateRow
            required property var model
            objectName: "LeagueInfoTeamTemplate"
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(leagueInfoTeamTemplateRow)
            width: ListView.view ? ListView.view.width : 360
            height: 48
            Rectangle { anchors.fill: parent; color: Constants.QorvalynxWhiteBrush }
            CustomImage {
                x: 12
                width: 28
                height: 28
                anchors.verticalCenter: parent.verticalCenter
                uriSource: model.item?.ImageUri ?? ""
                placeholderImageSource: Assets.TeamPlaceholderImage
            }
            TextBlock {
                objectName: "Name"
                x: 52
                width: parent.width - x - 12
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                font.pixelSize: 15
                color: Constants.QorvalynxBlackBrush
                textFormat: Text.PlainText
                text: model.item ? tab.text(model.item.Name) : ""
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Constants.QorvalynxBlackF0Brush }
        }
    }

    Component {
        id: leagueMoreNewsTemplate
        Item {
            required property var model
            objectName: "LeagueMoreNewsTemplate"
            width: ListView.view ? ListView.view.width : 360
            height: 44
            Rectangle { anchors.fill: parent; color: Constants.QorvalynxWhiteBrush }
            TextBlock {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 14
                color: Constants.QorvalynxGreenCBrush
                textFormat: Text.PlainText
                text: model.item && model.item.Strings ? tab.text(model.item.Strings.More_News) : ""
            }
        }
    }

    // A featured match: logos, the score or a countdown to the start; the card opens the match and a
    // logo its team.
    Component {
        id: leagueInfoFeaturedMatchTemplate
        FeaturedMatchTemplate {
            required property var model
            objectName: "LeagueInfoFeaturedMatchTemplate"
            width: ListView.view ? ListView.view.width : implicitWidth
            item: model.item
        }
    }

    // A media entry.
    Component {
        id: leagueInfoMediaItemTemplate
        EventHighlightTemplate {
            required property var model
            objectName: "LeagueInfoMediaItemTemplate"
            width: ListView.view ? ListView.view.width : implicitWidth
            item: model.item
        }
    }
}
