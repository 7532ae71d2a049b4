import QtQuick

// The favourites editor tab of the followed leagues.
FavoritesEditorTabView {
    objectName: "LeaguesEditorTabView"
}
