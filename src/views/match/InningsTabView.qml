import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The scorecard of a cricket match: a chooser of the innings above the list, and the chosen
// innings' batting lines with extras, bowling lines, fall of wickets and partnerships, each under
// a header row with its column captions.
BaseTabView {
    id: view
    readonly property InningsTabViewModel vm: dataContext as InningsTabViewModel
    // The chooser's model, through an object property: it turns null when the list is destroyed
    // (replaced, or gone with the tab while this view is still shown), while the list still exists,
    // so the chooser, which casts the model it holds whenever it is given another, never holds a
    // freed one. Only the model reads it (the tab may be half destroyed when it turns null).
    readonly property QtObject inningList: vm?.Items ?? null
    readonly property var currentInning: vm?.CurrentInning ?? null

    // One column of a scorecard row: a fixed-width, right-aligned number, wide enough for a rate
    // such as a strike rate of 233.33.
    component Cell: TextBlock {
        width: 54
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: Constants.QorvalynxBlack40Brush
    }
    component Caption: Cell {
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: Constants.QorvalynxBlack80Brush
    }
    component HeaderRow: Rectangle {
        id: headerRow
        Accessible.role: Accessible.ListItem
        Accessible.name: AccessibleText.of(headerRow)
        property string title
        property var captions: []
        width: ListView.view ? ListView.view.width : 0
        height: 32
        color: Constants.QorvalynxBlackF0Brush
        TextBlock {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: ViewStrings.texts ? ViewStrings.texts[headerRow.title] : ""
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Constants.QorvalynxBlack40Brush
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            Repeater {
                model: headerRow.captions
                delegate: Caption { required property string modelData; text: ViewStrings.texts ? ViewStrings.texts[modelData] : "" }
            }
        }
    }

    // The innings chooser above the list.
    Rectangle {
        id: chooserArea
        objectName: "InningChooser"
        width: parent.width
        height: 56
        color: Constants.QorvalynxWhiteBrush

        CustomComboBox {
            id: inningChooser
            objectName: "InningsComboBox"
            Accessible.role: Accessible.ComboBox
            Accessible.name: ViewStrings.texts?.AccessibleChooseInnings ?? ""
            Accessible.description: view.currentInning?.InningDescription ?? displayText
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(parent.width - 32, 420)
            model: view.inningList
            textRole: "typeName"
            currentIndex: view.vm?.CurrentInningIndex ?? -1
            onActivated: function(index) { if (view.vm) view.vm.SelectInning(index) }
            contentItem: InningEntry { inning: view.currentInning }
            delegate: CustomItemDelegate {
                width: inningChooser.width
                contentItem: InningEntry { inning: model.item }
            }
        }
    }

    component InningEntry: Item {
        property var inning: null
        implicitHeight: 36
        implicitWidth: 240
        Image {
            id: teamLogo
            objectName: "TeamLogoImage"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            fillMode: Image.PreserveAspectFit
            source: parent.inning?.TeamLogoUri ?? ""
        }
        TextBlock {
            objectName: "InningDescriptionTextBlock"
            anchors.left: teamLogo.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: parent.inning?.InningDescription ?? ""
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: Constants.QorvalynxBlackBrush
        }
    }

    CustomListView {
        id: listView
        objectName: "ListView"
        anchors.top: chooserArea.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        selectionMode: CustomListView.None
        itemsSource: view.currentInning?.InningItems ?? null
        rowKindOf: RowKindOf.Innings
        delegate: DelegateChooser {
            role: "rowKind"
            DelegateChoice { roleValue: InningsRowKind.BattingLineHeader; HeaderRow { title: "InningsViewBatsman"; captions: ["InningsViewRunsShort", "InningsViewBallsShort", "InningsViewFoursShort", "InningsViewSixesShort", "InningsViewStrikeRateShort"] } }
            DelegateChoice { roleValue: InningsRowKind.BowlingLineHeader; HeaderRow { title: "InningsViewBowler"; captions: ["InningsViewOversShort", "InningsViewMaidensShort", "InningsViewRunsShort", "InningsViewWicketsShort", "InningsViewNoBallsShort", "InningsViewWidesShort", "InningsViewEconomyShort"] } }
            DelegateChoice { roleValue: InningsRowKind.FallOfWicketHeader; HeaderRow { title: "InningsViewFallOfWickets"; captions: ["InningsViewScore", "InningsViewOver"] } }
            DelegateChoice { roleValue: InningsRowKind.PartnershipHeader; HeaderRow { title: "InningsViewPartnerships"; captions: ["InningsViewRuns", "InningsViewBalls"] } }
            DelegateChoice { roleValue: InningsRowKind.BattingLineRow; delegate: battingLine }
            DelegateChoice { roleValue: InningsRowKind.BattingLineExtraInfo; delegate: battingExtras }
            DelegateChoice { roleValue: InningsRowKind.BowlingLineRow; delegate: bowlingLine }
            DelegateChoice { roleValue: InningsRowKind.FallOfWicketRow; delegate: fallOfWicket }
            DelegateChoice { roleValue: InningsRowKind.PartnershipRow; delegate: partnership }
        }
    }

    Component {
        id: battingLine
        Item {
            id: row
            objectName: "BattingLineRow"
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(row)
            property BattingLineRowViewModel item: model.item
            readonly property bool marked: item ? Bind.visible(item.CurrentBatsmanMarkerVisibility) : false
            width: ListView.view ? ListView.view.width : 0
            height: 52
            Rectangle {
                objectName: "CurrentBatsmanMarker"
                width: 3
                height: parent.height
                visible: row.marked
                color: Constants.QorvalynxGreenCBrush
            }
            TextBlock {
                objectName: "CurrentBatsmanMarkerImage"
                x: 6
                y: 8
                visible: row.marked
                text: "\u25B6"
                font.pixelSize: 8
                color: Constants.QorvalynxGreenCBrush
            }
            Column {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - numbers.width - 40
                TextBlock {
                    objectName: "BatsmanNameTextBlock"
                    width: parent.width
                    elide: Text.ElideRight
                    text: row.item?.BatsmanName ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    color: Constants.QorvalynxBlackBrush
                }
                Row {
                    spacing: 4
                    TextBlock {
                        objectName: "WicketTypeTextBlock"
                        visible: row.item ? Bind.visible(row.item.WicketTypeVisibility) : false
                        text: row.item?.WicketType ?? ""
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        color: Constants.QorvalynxBlack80Brush
                    }
                    TextBlock {
                        objectName: "CatcherTextBlock"
                        visible: row.item ? Bind.visible(row.item.CatcherVisibility) : false
                        text: row.item?.Catcher ?? ""
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        color: Constants.QorvalynxBlack80Brush
                    }
                    TextBlock {
                        objectName: "BowlerTextBlock"
                        visible: row.item ? Bind.visible(row.item.BowlerVisibility) : false
                        text: row.item?.Bowler ?? ""
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        color: Constants.QorvalynxBlack80Brush
                    }
                }
            }
            Row {
                id: numbers
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                Cell { objectName: "RunsTextBlock"; text: row.item?.Runs ?? ""; font.weight: Font.DemiBold }
                Cell { objectName: "BallsTextBlock"; text: row.item?.Balls ?? "" }
                Cell { objectName: "BoundriesTextBlock"; text: row.item?.Boundries ?? "" }
                Cell { objectName: "SixersTextBlock"; text: row.item?.Sixers ?? "" }
                Cell { objectName: "StrikeRateTextBlock"; text: row.item?.StrikeRate ?? "" }
            }
        }
    }

    Component {
        id: battingExtras
        Rectangle {
            id: row
            objectName: "BattingExtrasRow"
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(row)
            property BattingLineExtraInfoViewModel item: model.item
            function value(name) { var v = row.item ? row.item[name] : undefined; return v === undefined || v === null ? "" : String(v) }
            width: ListView.view ? ListView.view.width : 0
            height: 40
            color: Constants.QorvalynxBlackF0Brush
            TextBlock {
                objectName: "ExtrasTextBlock"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 32
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Constants.QorvalynxBlack40Brush
                text: ViewStrings.texts ? ViewStrings.texts.InningsViewExtrasLine.arg(row.value("Total")).arg(row.value("Extras"))
                      .arg(row.value("Wides")).arg(row.value("Noball")).arg(row.value("Bye")).arg(row.value("LegBye"))
                      .arg(row.value("Penalty")) : ""
            }
        }
    }

    Component {
        id: bowlingLine
        Item {
            id: row
            objectName: "BowlingLineRow"
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(row)
            property BowlingLineRowViewModel item: model.item
            readonly property bool marked: item ? Bind.visible(item.CurrentBowlerMarkerVisibility) : false
            width: ListView.view ? ListView.view.width : 0
            height: 40
            Rectangle {
                objectName: "CurrentBowlerMarker"
                width: 3
                height: parent.height
                visible: row.marked
                color: Constants.QorvalynxGreenCBrush
            }
            TextBlock {
                objectName: "CurrentBowlerMarkerImage"
                x: 6
                y: 6
                visible: row.marked
                text: "\u25B6"
                font.pixelSize: 8
                color: Constants.QorvalynxGreenCBrush
            }
            TextBlock {
                objectName: "BowlerNameTextBlock"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - numbers.width - 40
                elide: Text.ElideRight
                text: row.item?.BowlerName ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: Constants.QorvalynxBlackBrush
            }
            Row {
                id: numbers
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                Cell { objectName: "OversTextBlock"; text: row.item?.Overs ?? "" }
                Cell { objectName: "MdnsTextBlock"; text: row.item?.Mdns ?? "" }
                Cell { objectName: "RunsTextBlock"; text: row.item?.Runs ?? "" }
                Cell { objectName: "WicketsTextBlock"; text: row.item?.Wickets ?? ""; font.weight: Font.DemiBold }
                Cell { objectName: "NoballsTextBlock"; text: row.item?.Noballs ?? "" }
                Cell { objectName: "WidesTextBlock"; text: row.item?.Wides ?? "" }
                Cell { objectName: "EconomyRateTextBlock"; text: row.item?.EconomyRate ?? "" }
            }
        }
    }

    Component {
        id: fallOfWicket
        Item {
            id: row
            objectName: "FallOfWicketRow"
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(row)
            property FallOfWicketRowViewModel item: model.item
            width: ListView.view ? ListView.view.width : 0
            height: 36
            Row {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                TextBlock {
                    objectName: "WicketNumberTextBlock"
                    text: row.item?.WicketNumber ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: Constants.QorvalynxBlack80Brush
                }
                TextBlock {
                    objectName: "BatsmanNameTextBlock"
                    text: row.item?.BatsmanName ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: Constants.QorvalynxBlackBrush
                }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                Cell { objectName: "ScoreTextBlock"; text: row.item?.Score ?? "" }
                Cell { objectName: "OverTextBlock"; text: row.item?.Over ?? "" }
            }
        }
    }

    Component {
        id: partnership
        Item {
            id: row
            objectName: "PartnershipRow"
            Accessible.role: Accessible.ListItem
            Accessible.name: AccessibleText.of(row)
            property PartnershipRowViewModel item: model.item
            width: ListView.view ? ListView.view.width : 0
            height: 36
            Row {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                TextBlock {
                    objectName: "IdTextBlock"
                    text: row.item?.Id ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: Constants.QorvalynxBlack80Brush
                }
                TextBlock {
                    objectName: "NameTextBlock"
                    text: row.item?.Name ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: Constants.QorvalynxBlackBrush
                }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                Cell { objectName: "ScoreTextBlock"; text: row.item?.Score ?? "" }
                Cell { objectName: "BallsTextBlock"; text: row.item?.Balls ?? "" }
            }
        }
    }
}
