import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Resources
import Qorvalynx.Views

// A team's details: the follow control, the team's recent form and performance, its featured
// match and, for an individual sportsperson, the profile.
BaseTabView {
    id: tab
    objectName: "TeamDetailsTabView"
    readonly property TeamDetailsTabViewModel vm: dataContext as TeamDetailsTabViewModel

    function text(value) { return value ? value : "" }

    Rectangle {
        anchors.fill: parent
        color: Constants.QorvalynxBlackF0Brush
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: blocks.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: blocks
            x: 8
            y: 12
            width: parent.width - 16
            spacing: 12

            FollowView {
                objectName: "FollowView"
                visible: tab.vm ? !!tab.vm.Team : false
                isFollowing: tab.vm?.Team?.IsFollowing ?? false
                followCommand: tab.vm?.Team?.FollowCommand ?? null
                unfollowCommand: tab.vm?.Team?.UnfollowCommand ?? null
            }

            // The team's recent performance.
            Rectangle {
                objectName: "PerformanceContentControl"
                width: parent.width
                visible: tab.vm ? !!tab.vm.TeamPerformance : false
                height: visible ? performance.implicitHeight + 16 : 0
                radius: 6
                color: Constants.QorvalynxWhiteBrush
                TeamPerformanceView {
                    id: performance
                    y: 8
                    width: parent.width
                    dataContext: tab.vm?.TeamPerformance ?? null
                }
            }

            // The match in progress or the next one, else the latest.
            FeaturedMatchTemplate {
                objectName: "FeaturedMatchContentControl"
                width: parent.width
                item: tab.vm?.FeaturedMatch ?? null
                visible: !!item
                height: visible ? implicitHeight : 0
            }

            // The profile of an individual sportsperson.
            CustomContentControl {
                id: extraInfo
                objectName: "ExtraInfoContentControl"
                readonly property QtObject info: tab.vm?.TeamExtraInfo ?? null
                width: parent.width
                visible: info ? (info.HasProfileInformation || info.HasPrizeMoneyInformation) : false
                height: visible ? implicitHeight : 0
                content: info
                contentTemplate: Component {
                    Rectangle {
                        id: profileCard
                        property var modelData
                        objectName: "TeamExtraInfoTemplate"
                        implicitHeight: profile.implicitHeight + 16
                        radius: 6
                        color: Constants.QorvalynxWhiteBrush
                        Column {
                            id: profile
                            x: 12
                            y: 8
                            width: parent.width - 24
                            spacing: 4
                            Repeater {
                                readonly property var texts: ViewStrings.texts
                                model: profileCard.modelData && texts ? [
                                    { label: texts.TeamExtraInfoCountry, value: profileCard.modelData.Country },
                                    { label: texts.TeamExtraInfoResidence, value: profileCard.modelData.Residence },
                                    { label: texts.TeamExtraInfoBirthplace, value: profileCard.modelData.Birthplace },
                                    { label: texts.TeamExtraInfoDateOfBirth, value: profileCard.modelData.Age },
                                    { label: texts.PlayerDetailsHeight, value: profileCard.modelData.Height },
                                    { label: texts.TeamExtraInfoPlays, value: profileCard.modelData.Plays },
                                    { label: profileCard.modelData.TennisRankingTitle, value: profileCard.modelData.TennisRanking },
                                    { label: texts.TeamExtraInfoPrizeCurrent, value: profileCard.modelData.PrizeCurrent },
                                    { label: texts.TeamExtraInfoPrizeTotal, value: profileCard.modelData.PrizeTotal }
                                ].filter(function(entry) { return !!entry.value }) : []
                                Item {
                                    required property var modelData
                                    width: profile.width
                                    height: 24
                                    TextBlock {
                                        font.pixelSize: 13
                                        color: Constants.QorvalynxBlack80Brush
                                        textFormat: Text.PlainText
                                        text: tab.text(modelData.label)
                                    }
                                    TextBlock {
                                        anchors.right: parent.right
                                        font.pixelSize: 13
                                        color: Constants.QorvalynxBlackBrush
                                        textFormat: Text.PlainText
                                        text: tab.text(modelData.value)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
