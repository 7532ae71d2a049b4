import QtQuick
import Qorvalynx.Controls
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Resources

// A search box with suggestions below it. searchTextChanged reports every change of the text with
// its reason ("UserInput" for typing, "ProgrammaticChange" for text set by code, "SuggestionChosen"
// when a suggestion was taken); querySubmitted reports the typed text and the chosen suggestion
// (null when none was chosen).
FocusScope {
    id: box
    objectName: "SearchBox"

    property alias text: field.text
    property alias placeholderText: field.placeholderText
    property var suggestions: []
    readonly property alias field: field
    readonly property bool hasFocus: field.activeFocus

    signal gotFocus()
    signal lostFocus()
    signal searchTextChanged(string text, string reason)
    signal querySubmitted(string queryText, var chosenSuggestion)

    implicitWidth: 280
    implicitHeight: 36

    property string _pendingReason: "ProgrammaticChange"

    function choose(suggestion) {
        _pendingReason = "SuggestionChosen"
        field.text = suggestion
        popup.close()
        querySubmitted(field.text, suggestion)
    }

    TextField {
        id: field
        objectName: "SearchBoxField"
        Accessible.role: Accessible.EditableText
        Accessible.name: placeholderText
        anchors.fill: parent
        focus: true
        placeholderText: ""
        placeholderTextColor: "#6B6B6B"
        selectByMouse: true
        leftPadding: 32
        color: Constants.QorvalynxBlackBrush
        background: Rectangle {
            radius: 18
            color: Constants.QorvalynxWhiteBrush
            border.color: field.activeFocus ? Constants.QorvalynxGreenCBrush : Constants.QorvalynxGray2Brush
            border.width: field.activeFocus ? 2 : 1
        }
        TextBlock {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2315"
            color: Constants.QorvalynxGray3Brush
            font.pixelSize: 16
        }
        onActiveFocusChanged: activeFocus ? box.gotFocus() : box.lostFocus()
        onTextEdited: {
            box._pendingReason = "UserInput"
            if (text.length > 0)
                popup.open()
        }
        onTextChanged: {
            var reason = box._pendingReason
            box._pendingReason = "ProgrammaticChange"
            box.searchTextChanged(text, reason)
        }
        onAccepted: {
            popup.close()
            box.querySubmitted(text, null)
        }
        Keys.onDownPressed: if (suggestionList.count > 0) { popup.open(); suggestionList.forceActiveFocus() }
        Keys.onEscapePressed: popup.close()
    }

    Popup {
        id: popup
        y: box.height + 2
        width: box.width
        padding: 0
        visible: false
        height: Math.min(suggestionList.contentHeight, 280)
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        onOpened: if (suggestionList.count === 0) close()
        background: Rectangle { color: Constants.QorvalynxWhiteBrush; border.color: Constants.QorvalynxGray2Brush; radius: 4 }
        ListView {
            id: suggestionList
            objectName: "SuggestionList"
            anchors.fill: parent
            clip: true
            model: box.suggestions
            onCountChanged: if (count === 0) popup.close(); else if (field.activeFocus && field.text.length > 0) popup.open()
            delegate: CustomItemDelegate {
                width: suggestionList.width
                text: modelData
                contentItem: TextBlock { text: modelData; elide: Text.ElideRight; verticalAlignment: Text.AlignVCenter }
                onClicked: box.choose(modelData)
                Keys.onReturnPressed: box.choose(modelData)
            }
        }
    }
}
