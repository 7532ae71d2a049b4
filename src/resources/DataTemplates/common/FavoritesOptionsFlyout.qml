import QtQuick
import Qorvalynx.Controls
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Resources

// The favourites options of an event row, opened left of the row's favourites button: why the
// match is followed (with a row per followed side or league) or a row that removes it, then a
// row that mutes it. Every row closes the flyout before it acts.
CustomFlyout {
    id: flyout
    objectName: "FavoritesOptionsFlyout"
    property Item target: null
    property var menu: null

    padding: Styles.NoPaddingFlyoutPresenterStyle.padding
    modal: false

    // Left of the button, vertically centred on it, kept inside the window.
    function place() {
        if (!target || !parent)
            return
        var origin = target.mapToItem(parent, 0, 0)
        x = Math.max(0, origin.x - width)
        y = Math.max(0, Math.min(parent.height - height, origin.y + target.height / 2 - height / 2))
    }
    onAboutToShow: place()

    Connections {
        target: flyout.menu
        function onCloseRequested() { flyout.close() }
    }

    background: Rectangle {
        color: Styles.NoPaddingFlyoutPresenterStyle.background
        border.color: Styles.NoPaddingFlyoutPresenterStyle.borderColor
        border.width: Styles.NoPaddingFlyoutPresenterStyle.borderWidth
    }

    contentItem: Rectangle {
        objectName: "FavoritesOptionsMenu"
        implicitWidth: 220
        width: 220
        implicitHeight: column.implicitHeight + 2
        color: Constants.QorvalynxWhiteBrush
        border.color: Constants.QorvalynxBlack40Brush
        border.width: 1

        Column {
            id: column
            x: 1; y: 1
            width: parent.width - 2
            Item {
                objectName: "OptionsHeading"
                visible: flyout.menu ? flyout.menu.hasHeading : false
                width: parent.width
                height: visible ? 48 : 0
                TextBlock {
                    x: 16; y: 4
                    width: parent.width - 32
                    height: parent.height - 4
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    font: Styles.MediumTextBlockStyle
                    color: Constants.QorvalynxBlack80Brush
                    textFormat: Text.PlainText
                    text: flyout.menu ? flyout.menu.heading : ""
                }
            }
            Repeater {
                model: flyout.menu ? flyout.menu.entries : []
                FavoritesOptionRow {
                    objectName: "OptionRow"
                    width: column.width
                    option: modelData
                }
            }
            Rectangle {
                objectName: "OptionsSeparator"
                width: parent.width
                height: 1
                color: Constants.QorvalynxGray1Brush
            }
            FavoritesOptionRow {
                objectName: "MuteOptionRow"
                width: column.width
                option: flyout.menu ? flyout.menu.muteEntry : null
            }
        }
    }
}
