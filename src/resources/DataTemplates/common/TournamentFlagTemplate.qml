import QtQuick

// A plain tournament line: name and the category's flag.
TournamentRow {
    nameProperty: "Name"
    imageProperty: "CategoryFlagUri"
}
