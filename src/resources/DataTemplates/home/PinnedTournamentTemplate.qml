import QtQuick
import Qorvalynx.Resources

// A tournament header inside the pinned-leagues group: as the pinnable header, with the pinned
// picture.
TournamentRow {
    nameProperty: "Name"
    imageProperty: "PinnedTournamentImageUri"
    hasNote: true
    hasPin: true
}
