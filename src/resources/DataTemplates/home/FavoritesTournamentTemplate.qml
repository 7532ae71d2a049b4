import QtQuick
import Qorvalynx.Resources

// A tournament as the favourites list heads its group: the sport-qualified name and the pinned
// picture (the logo for the two categories that have one, else the category's flag).
TournamentRow {
    nameProperty: "FavoritesTabName"
    imageProperty: "PinnedTournamentImageUri"
}
