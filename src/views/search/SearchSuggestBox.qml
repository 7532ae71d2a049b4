import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls
import Qorvalynx.Resources

// A search box with suggestions below it. searchTextChanged reports every change of the text with
// its reason ("UserInput" for typing, "ProgrammaticChange" for text set by code, "SuggestionChosen"
// when a suggestion was taken); querySubmitted reports the typed text and the chosen suggestion
// (null when none was chosen). The list of suggestions is made the first time there is one to show.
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
    readonly property int _suggestionCount: suggestions ? suggestions.length : 0

    function choose(suggestion) {
        _pendingReason = "SuggestionChosen"
        field.text = suggestion
        closeSuggestions()
        querySubmitted(field.text, suggestion)
    }

    // Shows the suggestions under the box when there are any; returns whether they show.
    function openSuggestions() {
        if (_suggestionCount === 0)
            return false
        popupLoader.active = true
        popupLoader.item.open()
        return true
    }

    function closeSuggestions() {
        if (popupLoader.item)
            popupLoader.item.close()
    }

    on_SuggestionCountChanged: {
        if (_suggestionCount === 0)
            closeSuggestions()
        else if (field.activeFocus && field.text.length > 0)
            openSuggestions()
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
                box.openSuggestions()
        }
        onTextChanged: {
            var reason = box._pendingReason
            box._pendingReason = "ProgrammaticChange"
            box.searchTextChanged(text, reason)
        }
        onAccepted: {
            box.closeSuggestions()
            box.querySubmitted(text, null)
        }
        Keys.onDownPressed: if (box.openSuggestions()) popupLoader.item.list.forceActiveFocus()
        Keys.onEscapePressed: box.closeSuggestions()
    }

    Loader {
        id: popupLoader
        active: false
        sourceComponent: Popup {
            id: popup
            readonly property alias list: suggestionList
            y: box.height + 2
            width: box.width
            padding: 0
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
}
