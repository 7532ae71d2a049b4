import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The results of one session of a race weekend: the choice of session above, the table of the
// chosen session (a header row and one row per driver, laid out for practice, qualifying or race)
// and a note below.
BaseTabView {
    id: view

    readonly property FormulaRaceResultsTabViewModel vm: dataContext as FormulaRaceResultsTabViewModel
    readonly property var chosenSession: vm?.CurrentRaceSession ?? null

    // The choice of a session reaches the view model, which shows that session's results.
    function selectSession(session) {
        if (vm && session)
            vm.CurrentRaceSession = session
    }

    CustomContentControl {
        id: raceSessionsHeader
        objectName: "RaceSessionsHeader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 48
        content: view.vm
        contentTemplate: Component {
            Rectangle {
                id: sessionBar
                property var modelData
                color: Constants.QorvalynxBlackF0Brush

                ListView {
                    id: sessionList
                    objectName: "RaceSessionList"
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    orientation: ListView.Horizontal
                    spacing: 6
                    clip: true
                    reuseItems: true
                    model: sessionBar.modelData?.RaceSessions ?? []
                    currentIndex: sessionBar.modelData?.CurrentRaceSessionIndex ?? -1
                    readonly property var chosen: sessionBar.modelData?.CurrentRaceSession ?? null
                    delegate: PlainButton {
                        id: sessionButton
                        required property var modelData
                        required property int index
                        objectName: "RaceSessionButton"
                        y: ListView.view ? (ListView.view.height - height) / 2 : 0
                        checkable: false
                        highlighted: modelData === sessionList.chosen
                        flat: !highlighted
                        text: modelData?.SessionName ?? ""
                        // The chosen session in white on green, the others dark on the bar.
                        palette.highlightedText: Constants.QorvalynxWhiteBrush
                        palette.buttonText: Constants.QorvalynxBlackBrush
                        background: Rectangle {
                            objectName: "RaceSessionButtonBackground"
                            implicitWidth: 88
                            implicitHeight: 32
                            radius: 3
                            color: sessionButton.highlighted ? Constants.QorvalynxGreenCBrush
                                                             : sessionButton.down ? Constants.QorvalynxBlackE0Brush : "transparent"
                        }
                        onClicked: view.selectSession(modelData)
                    }
                }
            }
        }
    }

    CustomListView {
        id: listView
        objectName: "ListView"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: raceSessionsHeader.bottom
        anchors.bottom: noteFooter.top
        itemsSource: view.vm?.Results ?? null
        rowKindOf: RowKindOf.FormulaRaceResults
        itemSelectedCommand: view.vm?.ItemSelectedCommand ?? null
        delegate: DelegateChooser {
            role: "rowKind"
            DelegateChoice { roleValue: FormulaRaceResultsRowKind.RaceItem; FormulaRaceItemRow {} }
            DelegateChoice { roleValue: FormulaRaceResultsRowKind.RaceHeader; FormulaRaceHeaderRow {} }
            DelegateChoice { roleValue: FormulaRaceResultsRowKind.QualificationsItem; FormulaQualificationsItemRow {} }
            DelegateChoice { roleValue: FormulaRaceResultsRowKind.QualificationsHeader; FormulaQualificationsHeaderRow {} }
            DelegateChoice { roleValue: FormulaRaceResultsRowKind.PracticeItem; FormulaPracticeItemRow {} }
            DelegateChoice { roleValue: FormulaRaceResultsRowKind.PracticeHeader; FormulaPracticeHeaderRow {} }
        }
    }

    // A session without results yet (one still to come) says so, with its start.
    EmptyStateView {
        objectName: "EmptyState"
        anchors.fill: listView
        visible: view.vm?.ShowEmptyState ?? false
        header: ViewStrings.texts?.FormulaRaceResultsViewNoResults ?? ""
        subheader: {
            var start = view.chosenSession ? String(view.chosenSession.SessionStartDate ?? "") : ""
            return start && ViewStrings.texts ? String(ViewStrings.texts.FormulaRaceResultsViewStarts).replace("%1", start) : ""
        }
    }

    CustomContentControl {
        id: noteFooter
        objectName: "NoteFooter"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: view.vm && view.vm.Note ? 40 : 0
        content: view.vm?.Note ?? ""
        contentTemplate: Component {
            Item {
                property var modelData
                TextBlock {
                    objectName: "NoteTextBlock"
                    anchors.fill: parent
                    anchors.margins: 8
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    text: parent.modelData ? parent.modelData : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.italic: true
                    color: Constants.QorvalynxBlack80Brush
                }
            }
        }
    }
}
