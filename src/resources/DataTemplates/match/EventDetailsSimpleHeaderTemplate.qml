import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// A compact match head made of the sides' logos; each logo opens its side's page. In doubles the
// two players' pictures of each side take the place of the side's logo.
DataTemplate {
    id: root
    itemType: "EventDetailsSimpleHeaderViewModel"
    dataType: "Qorvalynx.ViewModels.Other.Details.EventDetailsSimpleHeaderViewModel"
    readonly property EventDetailsSimpleHeaderViewModel vm: dataRoot as EventDetailsSimpleHeaderViewModel
    readonly property bool subTeamsShown: Bind.visible(vm?.SubTeamsVisibility)
    width: parent ? parent.width : implicitWidth
    implicitWidth: 360
    implicitHeight: 64
    Rectangle { anchors.fill: parent; color: Constants.QorvalynxWhiteBrush }

    // A click reads the side from the item at the moment of the click.
    component LogoButton: Item {
        id: logoButton
        property var headerItem: null
        property string side
        property real size: 44
        readonly property var team: headerItem ? headerItem[side] : null
        // A team's crest opens the team: a button named by the team.
        Accessible.role: Accessible.Button
        Accessible.name: team && team.Name ? team.Name : ""
        width: size
        height: size
        CustomImage {
            anchors.fill: parent
            uriSource: logoButton.team && logoButton.team.ImageUri ? logoButton.team.ImageUri : ""
            placeholderImageSource: Assets.TeamPlaceholderImage
        }
        ClickArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onActivated: {
                var team = logoButton.headerItem ? logoButton.headerItem[logoButton.side] : null
                if (team)
                    team.OnSelected()
            }
        }
    }

    LogoButton { headerItem: root.vm;
        objectName: "HomeTeamButton"
        side: "HomeTeam"
        visible: !root.subTeamsShown
        anchors.left: parent.left; anchors.leftMargin: 24
        anchors.verticalCenter: parent.verticalCenter
    }
    Row {
        objectName: "FirstSubTeamPanel"
        visible: root.subTeamsShown
        spacing: 4
        anchors.left: parent.left; anchors.leftMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        LogoButton { headerItem: root.vm; objectName: "HomeSubTeam1Button"; side: "HomeSubTeam1"; size: 36 }
        LogoButton { headerItem: root.vm; objectName: "HomeSubTeam2Button"; side: "HomeSubTeam2"; size: 36 }
    }
    LogoButton { headerItem: root.vm;
        objectName: "AwayTeamButton"
        side: "AwayTeam"
        visible: !root.subTeamsShown
        anchors.right: parent.right; anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
    }
    Row {
        objectName: "SecondSubTeamPanel"
        visible: root.subTeamsShown
        spacing: 4
        anchors.right: parent.right; anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        LogoButton { headerItem: root.vm; objectName: "AwaySubTeam1Button"; side: "AwaySubTeam1"; size: 36 }
        LogoButton { headerItem: root.vm; objectName: "AwaySubTeam2Button"; side: "AwaySubTeam2"; size: 36 }
    }
}
