import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// The next race weekend on the home page: its head and the table of its leading drivers.
BaseTabView {
    id: view

    readonly property FormulaRaceTabViewModel vm: dataContext as FormulaRaceTabViewModel

    CustomContentControl {
        id: contentControl
        objectName: "ContentControl"
        anchors.fill: parent
        content: view.vm?.Race ?? null
        contentTemplate: Component {
            Item {
                id: raceContent
                property var modelData

                FormulaRaceHeaderCard {
                    id: headerCard
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: implicitHeight
                    race: raceContent.modelData
                    // The card opens the race: a button that says what the card shows.
                    Accessible.role: Accessible.Button
                    Accessible.name: AccessibleText.of(headerCard)

                    ClickHandler {
                        onActivated: {
                            if (raceContent.modelData && raceContent.modelData.OnSelectedCommand)
                                raceContent.modelData.OnSelectedCommand.Execute(null)
                        }
                    }
                }

                CustomListView {
                    objectName: "TopDriversList"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: headerCard.bottom
                    anchors.bottom: parent.bottom
                    itemsSource: raceContent.modelData?.TopDrivers ?? null
                    delegate: DelegateChooser {
                        role: "typeName"
                        DelegateChoice { roleValue: "FormulaSessionDriverViewModel"; FormulaRaceItemRow {} }
                        DelegateChoice { roleValue: "FormulaSessionDriverHeaderViewModel"; FormulaRaceHeaderRow {} }
                    }
                }
            }
        }
    }
}
