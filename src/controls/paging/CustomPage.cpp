/*
 * Implements a navigable page, the host item wrapped around it, and a helper that names the page.
 * The page's app bars and data context are stored on the page and reach the host only once the
 * page has entered a window's scene. The host then takes the bars as child items and stacks them
 * around the page. Leaving the scene takes the bars off the host, and the page keeps its own
 * pointers to them so that entering again puts them back.
 */
#include "controls/paging/CustomPage.h"

#include "controls/paging/CustomFrame.h"
#include "controls/paging/animations/IPageAnimation.h"
#include "controls/paging/handlers/NavigationKeyHandler.h"

namespace Qorvalynx::Controls {

CustomPage::CustomPage(QQuickItem* parent)
    : QQuickItem(parent), _navigationKeyHandler(std::make_unique<NavigationKeyHandler>(this))
{
    setFlag(ItemIsFocusScope, true);
}

CustomPage::~CustomPage()
{
    // Destroys the handler, which was given a pointer to this page, before the page's other
    // members and its base are torn down.
    _navigationKeyHandler.reset();
}

void CustomPage::SetDataContext(QObject* dataContext)
{
    if (_dataContext == dataContext)
        return;
    _dataContext = dataContext;
    // The host gets the new context before the signal goes out; ahead of the first load this does
    // nothing and OnLoaded catches up.
    OnDataContextChanged();
    emit DataContextChanged();
}

void CustomPage::SetPageAnimation(IPageAnimation* animation)
{
    if (_pageAnimation == animation)
        return;
    _pageAnimation = animation;
    emit PageAnimationChanged();
}

CustomFrame* CustomPage::Frame() const
{
    return _frame;
}

void CustomPage::SetFrame(CustomFrame* frame)
{
    if (_frame == frame)
        return;
    _frame = frame;
    emit FrameChanged();
}

void CustomPage::SetAnimationContext(QQuickItem* element)
{
    if (_animationContext == element)
        return;
    _animationContext = element;
    emit AnimationContextChanged();
}

QQuickItem* CustomPage::ActualAnimationContext()
{
    return _animationContext ? _animationContext.data() : this;
}

InternalPage* CustomPage::InternalPage()
{
    if (!_internalPage)
        _internalPage = new Controls::InternalPage(this);
    return _internalPage;
}

void CustomPage::SetNavigationCacheMode(CacheMode mode)
{
    if (_navigationCacheMode == mode)
        return;
    _navigationCacheMode = mode;
    emit NavigationCacheModeChanged();
}

void CustomPage::SetTopAppBar(QQuickItem* appBar)
{
    if (_topAppBar == appBar)
        return;
    _topAppBar = appBar;
    OnUpdateTopAppBar();
    emit TopAppBarChanged();
}

void CustomPage::SetBottomAppBar(QQuickItem* appBar)
{
    if (_bottomAppBar == appBar)
        return;
    _bottomAppBar = appBar;
    OnUpdateBottomAppBar();
    emit BottomAppBarChanged();
}

QCoro::Task<> CustomPage::OnNavigatingFromCoreAsync(CustomNavigatingCancelEventArgs* args)
{
    // Nothing here suspends and QCoro tasks start eagerly, so the virtual hook has already run
    // when the caller receives the task.
    OnNavigatingFrom(args);
    co_return;
}

void CustomPage::OnNavigatingFrom(CustomNavigatingCancelEventArgs* args)
{
    emit NavigatingFrom(args);
}

void CustomPage::OnNavigatedFrom(CustomNavigationEventArgs* args)
{
    emit NavigatedFrom(args);
}

void CustomPage::OnNavigatedTo(CustomNavigationEventArgs* args)
{
    emit NavigatedTo(args);
}

void CustomPage::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    const bool inScene = value.window != nullptr;
    // Comparing with the last known state makes OnLoaded and OnUnloaded strictly alternate,
    // starting with OnLoaded.
    if (inScene == _inScene)
        return;
    _inScene = inScene;
    if (inScene)
        OnLoaded();
    else
        OnUnloaded();
}

void CustomPage::OnLoaded()
{
    // Must be set first: the three calls below return early without it. Loaded comes last so that
    // its subscribers find the host filled.
    _isLoaded = true;
    OnUpdateTopAppBar();
    OnUpdateBottomAppBar();
    OnDataContextChanged();
    emit Loaded();
}

void CustomPage::OnUnloaded()
{
    // Tests the field because calling InternalPage() would create a host just to clear it.
    if (_internalPage) {
        if (_internalPage->TopAppBar())
            _internalPage->SetTopAppBar(nullptr);
        if (_internalPage->BottomAppBar())
            _internalPage->SetBottomAppBar(nullptr);
    }
    emit Unloaded();
}

void CustomPage::OnDataContextChanged()
{
    if (!_isLoaded)
        return;
    InternalPage()->SetDataContext(_dataContext);
}

void CustomPage::OnUpdateTopAppBar()
{
    if (!_isLoaded || !_topAppBar)
        return;
    InternalPage()->SetTopAppBar(_topAppBar);
}

void CustomPage::OnUpdateBottomAppBar()
{
    if (!_isLoaded || !_bottomAppBar)
        return;
    InternalPage()->SetBottomAppBar(_bottomAppBar);
}

InternalPage::InternalPage(CustomPage* page) : _page(page)
{
    // Ownership and display run in opposite directions: the page owns the host as its QObject
    // parent, while the host shows the page as its child item.
    setParent(page);
    page->setParentItem(this);
    Relayout();
}

void InternalPage::SetTopAppBar(QQuickItem* appBar)
{
    if (_topAppBar == appBar)
        return;
    // A bar that has since been moved to another parent item is left where it is.
    if (_topAppBar && _topAppBar->parentItem() == this)
        _topAppBar->setParentItem(nullptr);
    _topAppBar = appBar;
    if (appBar)
        appBar->setParentItem(this);
    // Defers the layout to updatePolish, so replacing both bars in a row costs one Relayout.
    polish();
    emit AppBarsChanged();
}

void InternalPage::SetBottomAppBar(QQuickItem* appBar)
{
    if (_bottomAppBar == appBar)
        return;
    if (_bottomAppBar && _bottomAppBar->parentItem() == this)
        _bottomAppBar->setParentItem(nullptr);
    _bottomAppBar = appBar;
    if (appBar)
        appBar->setParentItem(this);
    polish();
    emit AppBarsChanged();
}

void InternalPage::SetDataContext(QObject* dataContext)
{
    if (_dataContext == dataContext)
        return;
    _dataContext = dataContext;
    emit DataContextChanged();
}

void InternalPage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    Relayout();
}

void InternalPage::updatePolish()
{
    Relayout();
}

// The bars keep their heights and the page gets the rest. In a 400 by 600 host with bars of 50 and
// 60, the bottom bar lies at y 540 and the page at y 50 with a height of 490.
void InternalPage::Relayout()
{
    qreal top = 0;
    qreal bottom = height();
    if (_topAppBar) {
        _topAppBar->setPosition({0, 0});
        // The width is set before the height is read, because a bar's height may depend on its
        // width.
        _topAppBar->setWidth(width());
        top = _topAppBar->height();
    }
    if (_bottomAppBar) {
        _bottomAppBar->setWidth(width());
        bottom -= _bottomAppBar->height();
        _bottomAppBar->setPosition({0, bottom});
    }
    if (_page) {
        _page->setPosition({0, top});
        // Bars taller than the host would give a negative height, so the page shrinks to 0
        // instead.
        _page->setSize({width(), std::max<qreal>(0, bottom - top)});
    }
}

void CustomPage::SetTitle(const QString& title)
{
    if (_title == title)
        return;
    _title = title;
    emit TitleChanged();
}

void PageTitle::SetText(const QString& text)
{
    if (_text == text)
        return;
    _text = text;
    Apply();
    emit TextChanged();
}

void PageTitle::componentComplete()
{
    _complete = true;
    // Starts at the QObject parent, then climbs the visual parents to the first page. The search
    // runs once; without a page, Apply does nothing, and text set before completion is applied
    // below.
    for (auto* item = qobject_cast<QQuickItem*>(parent()); item && !_page; item = item->parentItem())
        _page = qobject_cast<CustomPage*>(item);
    Apply();
}

void PageTitle::Apply()
{
    if (_complete && _page)
        _page->SetTitle(_text);
}

} // namespace Qorvalynx::Controls
