import QtQuick

// A tournament header of a match list: name, the statistics note and the category's flag.
TournamentRow {
    nameProperty: "Name"
    imageProperty: "CategoryFlagUri"
    hasNote: true
}
