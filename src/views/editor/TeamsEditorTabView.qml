import QtQuick

// The favourites editor tab of the followed teams.
FavoritesEditorTabView {
    objectName: "TeamsEditorTabView"
}
