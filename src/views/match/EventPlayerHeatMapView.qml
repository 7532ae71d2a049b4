import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// Where a player touched the ball in a match: the heat map over a pitch and an arrow for the
// direction of attack (turned for a player of the away side, whose picture is mirrored).
Item {
    id: view
    property var dataContext: null
    readonly property bool hasModel: dataContext !== null && dataContext !== undefined
    readonly property int matchSide: hasModel ? dataContext.MatchSide : 0

    implicitWidth: 322
    implicitHeight: 202

    Rectangle {
        id: field
        objectName: "Field"
        anchors.fill: parent
        color: "#2E7D4F"
        radius: 4
        border.color: "#7FFFFFFF"
        border.width: 2
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 2; height: parent.height; color: "#7FFFFFFF" }
        Rectangle {
            anchors.centerIn: parent
            width: parent.height * 0.3
            height: width
            radius: width / 2
            color: "transparent"
            border.color: "#7FFFFFFF"
            border.width: 2
        }

        EventPlayerHeatMapImage {
            id: heatMapImage
            objectName: "HeatMapImage"
            anchors.fill: parent
            locations: view.hasModel ? view.dataContext.HeatMapLocations : []
            mirrored: HeatMapSide.isMirrored(view.matchSide)
        }
    }

    TextBlock {
        id: attackDirectionImage
        objectName: "AttackDirectionImage"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: 4
        text: "\u2192"
        font.pixelSize: 18
        color: Constants.QorvalynxBlack80Brush
        transform: Rotation {
            objectName: "AttackDirectionImageRotateTransform"
            origin.x: attackDirectionImage.width / 2
            origin.y: attackDirectionImage.height / 2
            angle: HeatMapSide.attackDirectionAngle(view.matchSide)
        }
    }
}
