import QtQuick

// A competition suggested to follow: the editor's competition row, tinted, whose flag is read once
// when the row gets its item.
FavoritesEditorTournamentTemplate {
    suggestion: true
    flagOnce: true
}
