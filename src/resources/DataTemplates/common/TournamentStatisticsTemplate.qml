import QtQuick

// A tournament header of a match list: name, the statistics note and the tournament's picture.
TournamentRow {
    nameProperty: "Name"
    imageProperty: "PinnedTournamentImageUri"
    hasNote: true
}
