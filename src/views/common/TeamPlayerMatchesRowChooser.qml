import QtQuick
import Qt.labs.qmlmodels
import Qorvalynx.Resources
import Qorvalynx.Views

// The rows of a team's or a player's matches, by their kind.
DelegateChooser {
    role: "rowKind"
    DelegateChoice {
        roleValue: TeamPlayerMatchesRowKind.FootballEvent
        FootballEventTemplate { objectName: "FootballEventTemplate"; required property var model; item: model.item }
    }
    DelegateChoice {
        roleValue: TeamPlayerMatchesRowKind.Event
        EventTemplate { objectName: "EventTemplate"; required property var model; item: model.item }
    }
    DelegateChoice {
        roleValue: TeamPlayerMatchesRowKind.Tournament
        TournamentTemplate { objectName: "TournamentTemplate"; required property var model; item: model.item }
    }
}
