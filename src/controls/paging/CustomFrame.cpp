/*
 * Shows one page at a time in a grid and moves between pages by coroutines. A public call wraps
 * its work in a step for RunNavigationWithCheckAsync, which lets steps through one after another.
 * A step first asks the page being left, then the Navigating listeners, and either may cancel;
 * after that NavigateWithAnimationsAndCallbacksAsync plays the animation, swaps the pages in the
 * grid, updates the stack manager and calls the page callbacks. Since the frame can be destroyed
 * while a coroutine is suspended, the steps hold a QPointer to it and stop once that is null.
 */
#include "controls/paging/CustomFrame.h"

#include "controls/ControlErrors.h"
#include "controls/PopupHelper.h"
#include "controls/helpers/FocusHelper.h"
#include "controls/paging/CustomPage.h"
#include "controls/paging/NavigationChrome.h"
#include "controls/paging/animations/IPageAnimation.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/QmlCallGuard.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <chrono>
#include <qcoro/qcorotimer.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace Qorvalynx::Controls {

namespace {

const QString CannotGoMessage = u"The frame cannot go forward or back"_s;

// Runs a navigation nobody awaits; its failure goes to the exception logger.
QCoro::Task<> RunDetached(QCoro::Task<bool> navigation)
{
    // The callers drop the returned task, so an exception that left this coroutine would reach
    // nobody.
    try {
        co_await navigation;
    } catch (...) {
        Infrastructure::ExceptionLogger::HandleException(std::current_exception());
    }
}

// Makes the grid take input again however the navigation ends.
class HitTestRestorer
{
public:
    // Sets the flag back to true rather than to its former value, so two of these must not overlap
    // on one grid; the gate in RunNavigationWithCheckAsync sees to that.
    explicit HitTestRestorer(FrameGrid* grid) : _grid(grid) { _grid->SetIsHitTestVisible(false); }
    ~HitTestRestorer()
    {
        if (_grid)
            _grid->SetIsHitTestVisible(true);
    }
    HitTestRestorer(const HitTestRestorer&) = delete;
    HitTestRestorer& operator=(const HitTestRestorer&) = delete;

private:
    // The grid belongs to the frame and may be destroyed before a suspended navigation ends.
    QPointer<FrameGrid> _grid;
};

} // namespace

// ---------------------------------------------------------------------------------------------
FrameGrid::FrameGrid(QQuickItem* parent) : QQuickItem(parent)
{
    // Without this Qt never calls childMouseEventFilter.
    setFiltersChildMouseEvents(true);
}

void FrameGrid::SetIsHitTestVisible(bool value)
{
    if (_isHitTestVisible == value)
        return;
    _isHitTestVisible = value;
    emit IsHitTestVisibleChanged();
}

void FrameGrid::FitChild(QQuickItem* child) const
{
    child->setPosition({0, 0});
    child->setSize(size());
}

// Returning true swallows the event before the page's items see it. Only pointer events are
// listed; all others pass even during a transition.
bool FrameGrid::childMouseEventFilter(QQuickItem*, QEvent* event)
{
    if (_isHitTestVisible)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Wheel:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
        return true;
    default:
        return false;
    }
}

void FrameGrid::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    const auto children = childItems();
    for (QQuickItem* child : children)
        FitChild(child);
}

// A page is sized as soon as it enters the grid; waiting for the next resize would show it at its
// old size.
void FrameGrid::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemChildAddedChange)
        FitChild(value.item);
}

// ---------------------------------------------------------------------------------------------
CustomFrame::CustomFrame(QQuickItem* parent)
    : QQuickItem(parent), _pageStackManager(new PageStackManager(this)), _navigationThrothler(this)
{
    // Only the starting value; SetDisableForwardStack can change it later.
    _disableForwardStack = NavigationChrome::HasHardwareButtons();
    _pageStackManager->SetAutomaticBackButtonHandling(true);
    // A removal changes what the stack properties report, such as stackCount, so their notify
    // signal has to follow.
    connect(_pageStackManager, &PageStackManager::PageRemovedFromStack, this, [this](PageRemovedFromStackEventArgs* args) {
        emit PageRemovedFromStack(args);
        emit StackChanged();
    });
    // A parent given to the constructor may already be in a window. The scene change then happens
    // inside the base constructor, where this class's itemChange is not yet called, so the window
    // is picked up here.
    AttachWindow(this->window());
}

CustomFrame::~CustomFrame()
{
    // Done while the frame is still whole; the base class would drop the connection only after
    // this class's members are gone.
    disconnect(_visibilityConnection);
}

CustomPage* CustomFrame::CurrentPageContent() const
{
    auto entry = CurrentPage();
    return entry ? entry->Page() : nullptr;
}

void CustomFrame::SetDisableForwardStack(bool value)
{
    if (_disableForwardStack == value)
        return;
    _disableForwardStack = value;
    emit DisableForwardStackChanged();
}

void CustomFrame::SetPageAnimation(IPageAnimation* animation)
{
    if (_pageAnimation == animation)
        return;
    _pageAnimation = animation;
    emit PageAnimationChanged();
}

// Content transitions rule out any page animation; otherwise the current page's own animation
// comes before the frame's. The pipeline asks before the stack changes, so it is the page being
// left that decides, and on the first navigation the frame's animation is returned.
IPageAnimation* CustomFrame::ActualPageAnimation() const
{
    if (_contentTransitions)
        return nullptr;
    if (auto entry = CurrentPage()) {
        if (CustomPage* page = entry->Page(); page && page->PageAnimation())
            return page->PageAnimation();
    }
    return _pageAnimation;
}

FrameGrid* CustomFrame::ContentGrid()
{
    // Created on first use at the frame's present size; from then on geometryChange keeps the two
    // equal.
    if (!_contentGrid) {
        _contentGrid = new FrameGrid(this);
        _contentGrid->setSize(size());
    }
    return _contentGrid;
}

QObject* CustomFrame::CreatePageInstance(const QString& pageType)
{
    QObject* instance = nullptr;
    if (_pageFactory) {
        instance = _pageFactory(pageType, this);
    } else {
        // Null for a frame created in C++ outside any QML context; such a frame needs a page
        // factory.
        QQmlEngine* engine = qmlEngine(this);
        if (!engine)
            throw InvalidOperationError(u"The frame has no QML engine to create the page '"_s + pageType + u"'."_s);
        QQmlComponent component(engine, QUrl(pageType), QQmlComponent::PreferSynchronous);
        if (component.isError())
            throw InvalidOperationError(u"The page '"_s + pageType + u"' cannot be created: "_s + component.errorString());
        instance = component.create(qmlContext(this));
        if (!instance)
            throw InvalidOperationError(u"The page '"_s + pageType + u"' cannot be created: "_s + component.errorString());
    }
    if (instance) {
        // The page is held from C++, which the QML garbage collector does not see, so it could
        // otherwise collect a page still in the stack. An instance without a parent gets the frame
        // as one and is deleted with it at the latest.
        QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
        if (!instance->parent())
            instance->setParent(this);
    }
    return instance;
}

void CustomFrame::SetIsNavigating(bool value)
{
    if (_isNavigating == value)
        return;
    _isNavigating = value;
    emit IsNavigatingChanged();
}

// ---------------------------------------------------------------------------------------------
QCoro::Task<bool> CustomFrame::RunNavigationWithCheckAsync(NavigationStep step)
{
    QPointer<CustomFrame> alive(this);
    // Navigations started while another is running wait here until it calls Release.
    co_await _navigationThrothler.WaitAsync();
    SetIsNavigating(true);
    // The exception is kept instead of thrown on at once, because the gate must be released first;
    // otherwise one failed navigation would block all later ones.
    std::exception_ptr failure;
    bool result = false;
    try {
        auto running = step();
        result = co_await running;
    } catch (...) {
        failure = std::current_exception();
    }
    // A frame destroyed while its navigation was suspended has no gate left to release.
    if (!alive)
        co_return false;
    // Cleared before the release: should Release resume the next waiting navigation straight away,
    // that one sets the flag to true and must not have it cleared again behind its back.
    SetIsNavigating(false);
    _navigationThrothler.Release();
    if (failure)
        std::rethrow_exception(failure);
    co_return result;
}

// The arguments are taken by value because the coroutine may still be waiting at the gate after
// the caller's own strings are gone.
QCoro::Task<bool> CustomFrame::NavigateAsync(QString pageType, QVariant parameter)
{
    auto entry = std::make_shared<CustomPageDescription>(std::move(pageType), std::move(parameter));
    // Calls with by-value arguments stay out of co_await expressions: GCC 12 destroys such
    // argument temporaries twice.
    auto navigation = RunNavigationWithCheckAsync([this, entry] { return NavigateStepAsync(entry); });
    co_return co_await navigation;
}

// True says only that the navigation was started; it may still be cancelled or fail later.
bool CustomFrame::Navigate(const QString& pageType, const QVariant& parameter)
try {
    RunDetached(NavigateAsync(pageType, parameter));
    return true;
}
QORV_QML_CATCH(false)

QCoro::Task<bool> CustomFrame::GoBackAsync()
{
    // Whether there is a page to go back to is not checked here but in the step, because
    // navigations ahead in the queue may change the stack. With none, the task fails with
    // InvalidOperationError.
    return RunNavigationWithCheckAsync([this] { return GoStepAsync(NavigationMode::Back); });
}

QCoro::Task<bool> CustomFrame::GoForwardAsync()
{
    return RunNavigationWithCheckAsync([this] { return GoStepAsync(NavigationMode::Forward); });
}

QCoro::Task<bool> CustomFrame::GoBackToAsync(int index)
{
    // Turns down a bad index without waiting at the gate. GoBackToStepAsync asks again when its
    // turn comes, as the stack may have changed by then.
    if (!_pageStackManager->CanGoBackTo(index))
        co_return false;
    auto navigation = RunNavigationWithCheckAsync([this, index] { return GoBackToStepAsync(index); });
    co_return co_await navigation;
}

void CustomFrame::GoBack()
try {
    RunDetached(GoBackAsync());
}
QORV_QML_CATCH()

void CustomFrame::GoForward()
try {
    RunDetached(GoForwardAsync());
}
QORV_QML_CATCH()

void CustomFrame::GoBackTo(int index)
try {
    RunDetached(GoBackToAsync(index));
}
QORV_QML_CATCH()

QCoro::Task<bool> CustomFrame::NavigateStepAsync(EntryPtr entry)
{
    QPointer<CustomFrame> alive(this);
    EntryPtr current = CurrentPage();
    // The first navigation has no page to leave, so nobody is asked and the Navigating signal is
    // not emitted.
    if (current) {
        auto navigating = RaisePageOnNavigatingFromAsync(current, entry, NavigationMode::New);
        if (co_await navigating || !alive)
            co_return false;
    }
    // Comes after the question, so a cancelled navigation leaves the forward stack as it was. With
    // the current page at index 1, the new page then goes to index 2.
    _pageStackManager->ClearForwardStack();
    auto pipeline = NavigateWithAnimationsAndCallbacksAsync(NavigationMode::New, current, entry,
                                                            _pageStackManager->CurrentIndex() + 1);
    co_await pipeline;
    co_return true;
}

QCoro::Task<bool> CustomFrame::GoStepAsync(NavigationMode mode)
{
    QPointer<CustomFrame> alive(this);
    const bool back = mode == NavigationMode::Back;
    EntryPtr current = CurrentPage();
    if (!current)
        throw InvalidOperationError(CannotGoMessage);
    // The page ahead is announced like any other target, so that the view model of the page being
    // left is deactivated and asked whether it may close.
    auto navigating = RaisePageOnNavigatingFromAsync(current, back ? PreviousPage() : NextPage(), mode);
    if (co_await navigating || !alive)
        co_return false;
    // Checked only after the page was asked, so a refusal gives false even at the end of the
    // stack, where going on would throw. Until here the target may be null.
    if (back ? !CanGoBack() : !CanGoForward())
        throw InvalidOperationError(CannotGoMessage);
    const int index = _pageStackManager->CurrentIndex() + (back ? -1 : 1);
    auto pipeline = NavigateWithAnimationsAndCallbacksAsync(mode, current, _pageStackManager->Pages()[index], index);
    co_await pipeline;
    if (!alive)
        co_return false;
    // The page just left lies ahead only once the stack index has moved: going back from 2 to 1
    // leaves page 2 as the forward entry, and this drops it.
    if (back && _disableForwardStack)
        _pageStackManager->ClearForwardStack();
    co_return true;
}

QCoro::Task<bool> CustomFrame::GoBackToStepAsync(int index)
{
    if (!_pageStackManager->CanGoBackTo(index))
        co_return false;
    QPointer<CustomFrame> alive(this);
    EntryPtr target = _pageStackManager->Pages()[index];
    EntryPtr current = CurrentPage();
    auto navigating = RaisePageOnNavigatingFromAsync(current, target, NavigationMode::Back);
    if (co_await navigating || !alive)
        co_return false;
    auto pipeline = NavigateWithAnimationsAndCallbacksAsync(NavigationMode::Back, current, target, index);
    co_await pipeline;
    if (!alive)
        co_return false;
    // Going back from index 4 to 1 leaves 2 to 4 ahead, and all of them are dropped together.
    if (_disableForwardStack)
        _pageStackManager->ClearForwardStack();
    co_return true;
}

// True means the navigation must not go on. A frame destroyed while the page was deciding counts
// as cancelled too, so the callers stop without touching it.
QCoro::Task<bool> CustomFrame::RaisePageOnNavigatingFromAsync(EntryPtr current, EntryPtr target,
                                                             NavigationMode mode)
{
    QPointer<CustomFrame> alive(this);
    CustomPage* page = current->GetPage(this);
    CustomNavigatingCancelEventArgs args(page, mode, current->Type(), current->Parameter());
    co_await page->OnNavigatingFromCoreAsync(&args);
    if (!alive)
        co_return true;
    // Listeners are asked only if the page agreed and there is a target. They get the target's
    // type and parameter with a null page, and their answer becomes the result.
    if (!args.Cancel() && target) {
        CustomNavigatingCancelEventArgs targetArgs(nullptr, mode, target->Type(), target->Parameter());
        emit Navigating(&targetArgs);
        args.SetCancel(targetArgs.Cancel());
    }
    co_return args.Cancel();
}

QCoro::Task<> CustomFrame::NavigateWithAnimationsAndCallbacksAsync(NavigationMode mode, EntryPtr current,
                                                                   EntryPtr next, int nextIndex)
{
    // The frame may be destroyed while the pipeline waits (a window closed mid-transition): from
    // then on the pipeline stops without touching it.
    QPointer<CustomFrame> alive(this);
    // Chosen once, so both halves of the transition use the same animation. The pointers here are
    // guarded because animation and pages can be destroyed during the waits below.
    QPointer<IPageAnimation> animation = ActualPageAnimation();
    // Without an animation the pages are swapped one after the other, never shown together.
    const PageInsertionMode insertion = animation ? animation->PageInsertionMode() : PageInsertionMode::Sequential;
    const bool sequential = insertion == PageInsertionMode::Sequential;
    FrameGrid* grid = ContentGrid();
    HitTestRestorer restorer(grid);

    QPointer<CustomPage> currentPage = current ? current->GetPage(this) : nullptr;
    QPointer<CustomPage> nextPage = next->GetPage(this);
    QPointer<InternalPage> nextInternal = nextPage->InternalPage();
    // The page being left takes no input and no focus from here on; the page coming shows and
    // takes both (it may come back from the stack, where it was kept without either).
    if (currentPage && currentPage != nextPage) {
        // Must be read before the page is disabled, since disabling it takes the focus away. A
        // focus outside the page is stored as null, so that an older remembered control is not
        // used by mistake.
        QQuickItem* focused = window() ? window()->activeFocusItem() : nullptr;
        currentPage->SetFocusOnLeave(focused && currentPage->InternalPage()->isAncestorOf(focused) ? focused : nullptr);
        SetPageInteractive(currentPage->InternalPage(), false);
    }
    SetPageInteractive(nextInternal, true);
    // For concurrent animations both pages have to be in the grid before the first half starts.
    if (!sequential && nextInternal->parentItem() != grid) {
        // Listed before the new page joins, so first() is the lowest of the other pages and
        // stacking before it puts the new page at the very bottom.
        const auto children = grid->childItems();
        nextInternal->setParentItem(grid);
        if (insertion == PageInsertionMode::ConcurrentBelow && !children.isEmpty())
            nextInternal->stackBefore(children.first());
    }

    // Goes back to the event loop once, so that pending events are handled before the animation
    // starts.
    co_await QCoro::sleepFor(1ms);
    if (!alive)
        co_return;

    QPointer<QQuickItem> previousElement = currentPage ? currentPage->ActualAnimationContext() : nullptr;
    QPointer<QQuickItem> nextElement = nextPage ? nextPage->ActualAnimationContext() : nullptr;
    // A sequential animation gets null for the coming page, which is not in the grid yet. On the
    // first navigation both animation halves are skipped.
    if (current)
        co_await AnimateNavigatingFromAsync(animation, mode, previousElement, sequential ? nullptr : nextElement.data());
    if (!alive)
        co_return;

    // The swap falls between the two halves: the old page has finished leaving and the new one has
    // not begun to arrive. A null parent item takes the page out of the scene without deleting it.
    if (sequential) {
        if (currentPage)
            currentPage->InternalPage()->setParentItem(nullptr);
        if (nextInternal)
            nextInternal->setParentItem(grid);
    }

    // OnNavigatedFrom runs while CurrentPage() is still the old entry; OnNavigatedTo and Navigated
    // run after the stack has moved, so handlers see the new page as current.
    if (current && currentPage) {
        CustomNavigationEventArgs fromArgs(currentPage, mode, current->Type(), current->Parameter());
        currentPage->OnNavigatedFrom(&fromArgs);
    }
    _pageStackManager->ChangeCurrentPage(next, nextIndex);
    emit StackChanged();
    if (nextPage) {
        CustomNavigationEventArgs toArgs(nextPage, mode, next->Type(), next->Parameter());
        nextPage->OnNavigatedTo(&toArgs);
        emit Navigated(&toArgs);
    }

    co_await QCoro::sleepFor(1ms);
    if (!alive)
        co_return;

    if (current) {
        co_await AnimateNavigatedToAsync(animation, mode, sequential ? nullptr : previousElement.data(), nextElement);
        if (!alive)
            co_return;
        // Makes sure the page ends fully opaque whatever opacity the animation left it with.
        if (nextElement)
            nextElement->setOpacity(1);
        // With concurrent animations the old page had to stay until now. If the same page is shown
        // again it must remain, or the grid would be left empty.
        if (!sequential && currentPage && currentPage != nextPage)
            currentPage->InternalPage()->setParentItem(nullptr);
    }

    // Whatever else is left in the grid (a page whose transition was cut short) stays out of
    // sight and out of reach under the page shown.
    if (nextInternal && nextInternal->parentItem() == grid) {
        const auto children = grid->childItems();
        for (QQuickItem* child : children)
            if (child != nextInternal) {
                SetPageInteractive(child, false);
                // SetPageInteractive only disables the page, so it is hidden separately.
                // Navigating to it again makes it visible once more.
                child->setVisible(false);
            }
    }

    if (nextPage)
        FocusShownPage(nextPage, mode);

    // Comes last because the animations and callbacks above still use the page. Pages with another
    // cache mode are kept, with their state, for a later return.
    if (current && currentPage && currentPage != nextPage
        && currentPage->NavigationCacheMode() == CustomPage::CacheMode::Disabled) {
        current->ReleasePage();
    }
}

void CustomFrame::FocusShownPage(CustomPage* page, NavigationMode mode)
{
    QQuickWindow* shownIn = window();
    QQuickItem* host = page->InternalPage();
    // An open popup keeps the keyboard; the page behind it must not pull the focus away.
    if (!shownIn || !host || PopupHelper::IsPopupVisible(shownIn))
        return;
    QQuickItem* focused = shownIn->activeFocusItem();
    // Focus on a plain item of the page does not count as the page having chosen it; only
    // something reachable by Tab or a text input does.
    const bool onControl = focused && (focused->activeFocusOnTab() || focused->inherits("QQuickTextInput"));
    if (onControl && host->isAncestorOf(focused))
        return;
    // Only going back returns to the remembered control, and only if it still lies inside the
    // page; otherwise FocusInto gets null.
    QQuickItem* before = mode == NavigationMode::Back ? page->FocusOnLeave() : nullptr;
    FocusHelper::FocusInto(host, before && host->isAncestorOf(before) ? before : nullptr);
}

void CustomFrame::SetPageInteractive(QQuickItem* page, bool interactive)
{
    if (!page)
        return;
    // A disabled item takes neither pointer nor keyboard input and is passed over by Tab; its
    // state (a list's scroll position, what it holds) stays as it is.
    // (The focus leaves a page that is disabled; the window gives it to the page shown.)
    page->setEnabled(interactive);
    // Visibility is turned on here but never off, because a page being left must stay visible for
    // its animation.
    if (interactive)
        page->setVisible(true);
}

QCoro::Task<> CustomFrame::AnimateNavigatingFromAsync(IPageAnimation* animation, NavigationMode mode,
                                                      QQuickItem* previous, QQuickItem* next)
{
    // A refresh is never animated. New and Forward both take the forward animation; only Back has
    // its own.
    if (!animation || mode == NavigationMode::Refresh)
        co_return;
    if (mode == NavigationMode::Back)
        co_await animation->AnimateBackwardNavigatingFromAsync(previous, next);
    else
        co_await animation->AnimateForwardNavigatingFromAsync(previous, next);
}

QCoro::Task<> CustomFrame::AnimateNavigatedToAsync(IPageAnimation* animation, NavigationMode mode,
                                                   QQuickItem* previous, QQuickItem* next)
{
    if (!animation || mode == NavigationMode::Refresh)
        co_return;
    if (mode == NavigationMode::Back)
        co_await animation->AnimateBackwardNavigatedToAsync(previous, next);
    else
        co_await animation->AnimateForwardNavigatedToAsync(previous, next);
}

// ---------------------------------------------------------------------------------------------
void CustomFrame::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    // The window is null when the frame leaves its scene; AttachWindow then only drops the old
    // connection.
    AttachWindow(value.window);
}

void CustomFrame::AttachWindow(QQuickWindow* window)
{
    disconnect(_visibilityConnection);
    _window = window;
    if (_window) {
        // Taken over silently as the starting point, so moving to another window does not emit
        // VisibilityChanged.
        _windowVisible = _window->isVisible();
        _visibilityConnection = connect(_window, &QWindow::visibilityChanged, this,
                                        &CustomFrame::OnWindowVisibilityChanged);
    }
}

void CustomFrame::OnWindowVisibilityChanged(QWindow::Visibility visibility)
{
    // Minimized counts as not visible. Going from windowed to maximized emits nothing, while going
    // from windowed to minimized emits false.
    const bool visible = visibility != QWindow::Hidden && visibility != QWindow::Minimized;
    if (visible == _windowVisible)
        return;
    _windowVisible = visible;
    emit VisibilityChanged(visible);
}

void CustomFrame::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Before the grid exists there is nothing to size; ContentGrid gives it the frame's size when
    // it is created.
    if (_contentGrid)
        _contentGrid->setSize(newGeometry.size());
}

} // namespace Qorvalynx::Controls
