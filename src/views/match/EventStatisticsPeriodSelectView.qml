import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// The row of period names above the match statistics. The selected period's name is green; a tap
// on a name selects that period in the view model. The row is built again when the data context
// changes, not when a period is chosen.
Item {
    id: root
    property QtObject dataContext: null
    // The captions' periods as built for the current data context, and the one shown as selected.
    property var periods: []
    property string selectedPeriod: ""
    implicitHeight: 40
    implicitWidth: periodStackPanel.implicitWidth

    onDataContextChanged: updateVisuals()
    Component.onCompleted: updateVisuals()

    function updateVisuals() {
        if (!dataContext)
            return
        selectedPeriod = dataContext.SelectedPeriod
        periods = dataContext.Periods
    }

    function selectPeriod(period) {
        if (!dataContext)
            return
        dataContext.SelectPeriod(period)
        selectedPeriod = period
    }

    Row {
        id: periodStackPanel
        objectName: "PeriodStackPanel"
        anchors.centerIn: parent
        height: parent.height
        Repeater {
            model: root.periods
            Row {
                id: periodRow
                required property string modelData
                required property int index
                height: periodStackPanel.height
                CustomButton {
                    objectName: "PeriodButton_" + periodRow.modelData
                    anchors.verticalCenter: parent.verticalCenter
                    height: parent.height
                    padding: 0
                    backgroundColor: AppResources.QorvalynxTransparentBrush
                    foregroundColor: AppResources.QorvalynxBlack80Brush
                    pointerOverForeground: AppResources.QorvalynxBlack40Brush
                    pointerOverBackground: AppResources.QorvalynxTransparentBrush
                    pressedBackground: AppResources.QorvalynxTransparentBrush
                    contentItem: TextBlock {
                        objectName: "PeriodCaption"
                        leftPadding: 12
                        rightPadding: 12
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                        text: periodRow.modelData
                        font.pixelSize: 16
                        font.weight: Font.Medium
                        color: periodRow.modelData === root.selectedPeriod ? Constants.QorvalynxGreenCBrush
                                                                               : AppResources.QorvalynxBlack80Brush
                    }
                    onClicked: root.selectPeriod(periodRow.modelData)
                }
                Rectangle {
                    objectName: "PeriodSeparator"
                    visible: periodRow.index < root.periods.length - 1
                    anchors.verticalCenter: parent.verticalCenter
                    width: 1
                    height: 24
                    color: Constants.QorvalynxBlackD0Brush
                }
            }
        }
    }
}
