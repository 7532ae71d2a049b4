import QtQuick

// The header of one sport among the suggestions.
FavoritesEditorSportHeaderTemplate {
    suggestion: true
}
