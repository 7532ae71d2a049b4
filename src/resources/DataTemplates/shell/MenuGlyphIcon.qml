import QtQuick
import Qorvalynx.Controls
import Qorvalynx.Resources

// One glyph of the menu's icon set. The glyphs are code points of a symbol font the desktop does not
// have, so each known glyph is drawn with a symbol the bundled fonts hold; any other text is shown
// as it is.
TextBlock {
    id: icon
    property string glyph: ""

    function symbolFor(value) {
        if (value === MDL2Glyphs.Settings) return "\u2699"
        if (value === MDL2Glyphs.Search) return "\u2315"
        if (value === MDL2Glyphs.Account) return "\u263A"
        if (value === MDL2Glyphs.Feedback) return "\u270E"
        if (value === MDL2Glyphs.AppNews) return "\u2709"
        if (value === MDL2Glyphs.RateAndReview) return "\u2606"
        return value
    }

    text: symbolFor(glyph)
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    width: 24
    height: 24
    font.pixelSize: 18
}
