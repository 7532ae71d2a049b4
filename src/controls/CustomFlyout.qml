import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls

// The base of the program's flyouts: a popup that takes the keyboard when it opens (onto its current
// entry, `initialFocusItem`, or else its first control), closes on Escape or a press outside it, and
// gives the keyboard back to the control that opened it when it closes.
Popup {
    id: flyout

    // The entry the keyboard starts on (the current sport, the chosen season); none: the first
    // control of the flyout.
    property Item initialFocusItem: null
    // The control the keyboard goes back to on closing: the one that had the focus when the flyout
    // opened, else the control it is placed on, unless the owner names it.
    property Item opener: null
    property Item _returnFocusTo: null

    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onAboutToShow: flyout._returnFocusTo = flyout.opener ? flyout.opener : FocusHelper.Opener(flyout.parent)
    onOpened: FocusHelper.FocusInto(flyout.contentItem, flyout.initialFocusItem)
    onClosed: {
        var to = flyout._returnFocusTo
        flyout._returnFocusTo = null
        FocusHelper.ReturnFocus(to)
    }
}
