import QtQuick
import Qorvalynx.Resources

// A tournament in the leagues list: the name in the leagues colour, the logo and the pin toggle.
TournamentRow {
    nameProperty: "Name"
    nameColorProperty: "LeaguesTabForeground"
    imageProperty: "ImageUri"
    hasPin: true
}
