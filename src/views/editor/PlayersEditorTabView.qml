import QtQuick

// The favourites editor tab of the followed players.
FavoritesEditorTabView {
    objectName: "PlayersEditorTabView"
}
