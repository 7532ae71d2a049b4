import QtQuick
import Qorvalynx.Views

// The tabs of a page view model in the page's pivot: the pivot shows the page's Items, turning to
// a tab makes it the active tab of the page, and a tab the page activates itself (an initial tab,
// a tab added or removed) is turned to.
PivotPageContent {
    id: tabsContent
    objectName: "PivotPageContent"

    // The page view model (a conductor of tabs).
    property var pageViewModel: null

    tabs: pageViewModel?.Items ?? null
    isLoading: pageViewModel?.IsLoading === true

    function followActiveItem() {
        if (!pageViewModel)
            return
        var index = pageViewModel.ActiveItemIndex
        if (index >= 0 && index !== currentIndex)
            currentIndex = index
    }

    // The place of the page's active tab, read through the page's own change notice: it moves when
    // the page activates a tab in code and when tabs come or go.
    readonly property int activeItemIndex: pageViewModel && pageViewModel.ActiveItemIndex !== undefined
                                           ? pageViewModel.ActiveItemIndex : -1

    onCurrentIndexChanged: {
        if (pageViewModel && currentIndex >= 0)
            pageViewModel.ActivateItemAt(currentIndex)
    }
    onActiveItemIndexChanged: followActiveItem()
    onPageViewModelChanged: followActiveItem()
}
