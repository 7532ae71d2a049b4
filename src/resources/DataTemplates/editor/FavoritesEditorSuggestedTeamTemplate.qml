import QtQuick

// A team suggested to follow: the editor's team row, tinted as a suggestion.
FavoritesEditorTeamTemplate {
    suggestion: true
}
