/*
 * Drives one page through loading, unloading and loading again by giving its internal page a
 * parent in a window's scene and taking it away. It checks when the top bar and the data context
 * arrive, and how the bar shapes the page.
 */
#include "FrameTestSupport.h"

#include <gtest/gtest.h>

using namespace Qorvalynx::Controls;
using namespace Qorvalynx::Controls::Testing;

TEST(CustomPageTest, AppBarsAndDataContextReachTheInternalPageOnceLoaded)
{
    QQuickWindow window;
    CustomPage page;
    QQuickItem topBar;
    topBar.setHeight(40);
    QObject context;
    EXPECT_EQ(page.ActualAnimationContext(), &page);
    EXPECT_EQ(page.NavigationCacheMode(), CustomPage::CacheMode::Required);

    page.SetTopAppBar(&topBar);
    page.SetDataContext(&context);
    InternalPage* internal = page.InternalPage();
    EXPECT_EQ(internal->TopAppBar(), nullptr); // not before the first load
    EXPECT_EQ(internal->DataContext(), nullptr);

    internal->setParentItem(window.contentItem()); // loaded
    EXPECT_TRUE(page.IsLoaded());
    EXPECT_EQ(internal->TopAppBar(), &topBar);
    EXPECT_EQ(internal->DataContext(), &context);
    // The bar takes 40 of the 500: the page starts at y 40 and keeps 460.
    internal->setSize({300, 500});
    EXPECT_EQ(page.y(), 40);
    EXPECT_EQ(page.height(), 460);

    QObject later;
    page.SetDataContext(&later);
    EXPECT_EQ(internal->DataContext(), &later); // at once once loaded

    internal->setParentItem(nullptr); // unloaded
    EXPECT_EQ(internal->TopAppBar(), nullptr);
    internal->setParentItem(window.contentItem()); // loaded again
    EXPECT_EQ(internal->TopAppBar(), &topBar);
    internal->setParentItem(nullptr);
    // The bar is declared after the page and so destroyed before it, hence the page lets go of it
    // first.
    page.SetTopAppBar(nullptr);
}
