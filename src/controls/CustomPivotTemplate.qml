import QtQuick
import QtQuick.Controls
import Qorvalynx.Controls

// The default look of a pivot: the title, the header strip between the left and right title areas,
// the pages, and the bottom title area.
Item {
    id: root
    property QtObject control

    // The arrow keys stay with the tabs either way: Alt with an arrow is seen by the window's back
    // and forward keys before any item, and must not move the tab strip's own list.
    function moveTab(from, step, modifiers) {
        if (modifiers !== Qt.NoModifier || !root.control)
            return true
        var to = from + step
        if (to < 0 || to >= tabs.count)
            return true
        root.control.currentIndex = to
        var next = tabs.itemAt(to)
        if (next)
            next.forceActiveFocus(Qt.TabFocusReason)
        return true
    }

    // White on a dark strip, near-black on a light or transparent one (a team's own colour may be
    // either).
    function inkOn(background) {
        if (background.a < 0.5)
            return "#1f1f1f"
        function linear(c) { return c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4) }
        var luminance = 0.2126 * linear(background.r) + 0.7152 * linear(background.g) + 0.0722 * linear(background.b)
        // The brighter of the two contrasts wins.
        return 1.05 / (luminance + 0.05) >= (luminance + 0.05) / 0.0637 ? "#ffffff" : "#1f1f1f"
    }

    Rectangle {
        id: titleArea
        width: root.width
        height: titleLoader.item ? titleLoader.item.implicitHeight : 0
        color: root.control ? root.control.titleBackground : "transparent"
        Loader {
            id: titleLoader
            width: parent.width
            sourceComponent: root.control ? root.control.titleTemplate : null
            onLoaded: if (item.hasOwnProperty("modelData")) item.modelData = Qt.binding(function() { return root.control.title })
        }
    }

    Rectangle {
        id: strip
        y: titleArea.height
        width: root.width
        height: Math.max(headers.visible ? tabs.implicitHeight : 0, left.visible ? left.implicitHeight : 0,
                         right.visible ? right.implicitHeight : 0)
        color: root.control ? root.control.headerBackground : "transparent"

        Item {
            id: left
            objectName: "LeftTitleContentControl"
            implicitWidth: leftLoader.item ? leftLoader.item.implicitWidth : 0
            implicitHeight: leftLoader.item ? leftLoader.item.implicitHeight : 0
            width: visible ? implicitWidth : 0
            height: strip.height
            Loader {
                id: leftLoader
                sourceComponent: root.control ? root.control.leftTitleTemplate : null
                onLoaded: if (item.hasOwnProperty("modelData")) item.modelData = Qt.binding(function() { return root.control.leftTitle })
            }
        }
        Item {
            id: headers
            objectName: "HeadersContainer"
            x: left.width
            width: strip.width - left.width - right.width
            height: strip.height
            TabBar {
                id: tabs
                Accessible.role: Accessible.PageTabList
                Accessible.name: root.control && typeof root.control.title === "string" ? root.control.title : ""
                width: parent.width
                currentIndex: swipe.currentIndex
                background: null
                Repeater {
                    model: root.control ? root.control.items : null
                    TabButton {
                        id: tab
                        // A tab's own Header is bound, so that a tab that renames itself (the games
                        // tab turned to its live list) shows its new name.
                        readonly property var pivotTab: typeof model !== "undefined" && model.item !== undefined ? model.item : modelData
                        text: root.control ? (pivotTab && pivotTab.Header !== undefined ? pivotTab.Header : root.control.HeaderText(pivotTab)) : ""
                        Accessible.role: Accessible.PageTab
                        Accessible.name: text
                        // A tab without a header (a page's only tab, titled by its page) shows no
                        // empty tab to click.
                        visible: text.length > 0
                        Accessible.selectable: true
                        // The tab chosen is the pivot's: the pages follow it, and so do the mark
                        // and what a screen reader hears (the strip's own index and check may lag
                        // behind a pivot that opens on a later tab).
                        readonly property bool chosen: root.control ? root.control.currentIndex === index : false
                        Accessible.selected: chosen
                        // The pivot's index, not the pages' own: the pages keep following the pivot.
                        // Tabs lie on the strip's colour: the chosen one bold and underlined, the
                        // others plain, both in a colour readable on the strip.
                        readonly property color ink: root.inkOn(strip.color)
                        implicitHeight: 40
                        background: Item {
                            Rectangle {
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 3
                                visible: tab.chosen
                                color: tab.ink
                            }
                        }
                        contentItem: TextBlock {
                            text: tab.text
                            font.pixelSize: 14
                            font.bold: tab.chosen
                            color: tab.ink
                            opacity: tab.enabled ? 1 : 0.6
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                        }
                        onClicked: if (root.control) root.control.currentIndex = index
                        // Assistive technology's press action opens the tab, as a click does.
                        Accessible.onPressAction: AccessibleActions.Click(tab)
                        // The arrow keys move to the tab beside and open it.
                        Keys.onLeftPressed: function(event) { event.accepted = root.moveTab(index, -1, event.modifiers) }
                        Keys.onRightPressed: function(event) { event.accepted = root.moveTab(index, 1, event.modifiers) }
                    }
                }
            }
        }
        Item {
            id: right
            objectName: "RightTitleContentControl"
            x: strip.width - width
            implicitWidth: rightLoader.item ? rightLoader.item.implicitWidth : 0
            implicitHeight: rightLoader.item ? rightLoader.item.implicitHeight : 0
            width: visible ? implicitWidth : 0
            height: strip.height
            Loader {
                id: rightLoader
                sourceComponent: root.control ? root.control.rightTitleTemplate : null
                onLoaded: if (item.hasOwnProperty("modelData")) item.modelData = Qt.binding(function() { return root.control.rightTitle })
            }
        }
    }

    ListView {
        id: swipe
        y: strip.y + strip.height
        width: root.width
        height: root.height - y - bottom.height
        clip: true
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        // Turning to a far page takes as long as turning to the next one.
        highlightMoveDuration: 200
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 0
        // The pages follow the pivot's index whenever it changes (a header tapped, or the index set
        // by the page in code), and again once the pages they stand for are there. Only the user's
        // swipe sets the pivot's index from the pages: a list that resets its own index when its
        // pages change must not turn the pivot back to its first page.
        function followControl() {
            if (!root.control || count <= 0)
                return
            var wanted = Math.min(Math.max(root.control.currentIndex, 0), count - 1)
            if (currentIndex !== wanted)
                currentIndex = wanted
        }
        readonly property int controlIndex: root.control ? root.control.currentIndex : 0
        onControlIndexChanged: followControl()
        onCountChanged: followControl()
        Component.onCompleted: followControl()
        onCurrentIndexChanged: {
            if (!root.control || root.control.currentIndex === currentIndex)
                return
            if (swipe.moving)
                root.control.currentIndex = currentIndex
            else
                // The list moved by itself (its pages were inserted or removed and it kept the page
                // it showed): it goes back to the pivot's page.
                Qt.callLater(swipe.followControl)
        }
        onCurrentItemChanged: {
            if (currentItem && root.control)
                root.control.OnPivotItemLoading(currentItem)
        }
        model: root.control ? root.control.items : null
        // One page per pivot item; the page's content is the item template, which receives the
        // pivot item (the "item" role of a model, or the list's element) in its pageItem property.
        delegate: Item {
            id: page
            width: swipe.width
            height: swipe.height
            // Only the page shown takes input: the keyboard's Tab passes over the pages beside it,
            // which the list keeps ready out of sight.
            enabled: index === swipe.currentIndex
            property var pageItem: {
                if (typeof model === "undefined")
                    return null
                if (model.item !== undefined)
                    return model.item
                return model.modelData !== undefined ? model.modelData : model
            }
            Loader {
                anchors.fill: parent
                sourceComponent: root.control ? root.control.itemTemplate : null
                onLoaded: {
                    if (item.hasOwnProperty("pageItem"))
                        item.pageItem = Qt.binding(function() { return page.pageItem })
                }
            }
        }
    }

    Item {
        id: bottom
        objectName: "BottomTitleContentControl"
        y: root.height - height
        width: root.width
        height: visible && bottomLoader.item ? bottomLoader.item.implicitHeight : 0
        Loader {
            id: bottomLoader
            width: parent.width
            sourceComponent: root.control ? root.control.bottomTitleTemplate : null
            onLoaded: if (item.hasOwnProperty("modelData")) item.modelData = Qt.binding(function() { return root.control.bottomTitle })
        }
    }
}
