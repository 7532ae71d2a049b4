import QtQuick
import Qorvalynx.Resources

// A player suggested to follow: the player row, tinted as a suggestion.
SearchPlayerTemplate {
    suggestion: true
    containerStyleSelector: ItemContainerStyles.favoritesEditorItems
}
