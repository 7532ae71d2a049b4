import QtQuick
import Qorvalynx.Resources

// A tournament header of the games list: name, statistics note, logo and the pin toggle.
TournamentRow {
    nameProperty: "Name"
    imageProperty: "ImageUri"
    hasNote: true
    hasPin: true
}
