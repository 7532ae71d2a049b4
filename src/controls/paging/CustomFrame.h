#pragma once

#include "controls/paging/CustomPage.h"
#include "controls/paging/NavigationEventArgs.h"
#include "controls/paging/NavigationThrottler.h"
#include "controls/paging/animations/IPageAnimation.h"
#include "controls/paging/PageStackManager.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <qcoro/qcorotask.h>

namespace Qorvalynx::Controls {

class CustomPage;
class IPageAnimation;

// The grid the frame lays its pages into: every child fills it. While IsHitTestVisible is false
// (during a transition) the pages take no pointer input.
class FrameGrid : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isHitTestVisible READ IsHitTestVisible WRITE SetIsHitTestVisible NOTIFY IsHitTestVisibleChanged)
public:
    explicit FrameGrid(QQuickItem* parent = nullptr);

    bool IsHitTestVisible() const { return _isHitTestVisible; }
    void SetIsHitTestVisible(bool value);
    void FitChild(QQuickItem* child) const;

signals:
    void IsHitTestVisibleChanged();

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    bool _isHitTestVisible = true;
};

// The application's page host: the window's content, the page stack, one navigation at a time
// with a cancellable navigating step, animated page changes.
class CustomFrame : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("controls/paging/CustomPage.h")
    Q_MOC_INCLUDE("controls/paging/animations/IPageAnimation.h")
    Q_PROPERTY(bool canGoBack READ CanGoBack NOTIFY StackChanged)
    Q_PROPERTY(bool canGoForward READ CanGoForward NOTIFY StackChanged)
    Q_PROPERTY(int backStackDepth READ BackStackDepth NOTIFY StackChanged)
    Q_PROPERTY(bool isFirstPage READ IsFirstPage NOTIFY StackChanged)
    Q_PROPERTY(int stackCount READ StackCount NOTIFY StackChanged)
    Q_PROPERTY(Qorvalynx::Controls::CustomPage* currentPageContent READ CurrentPageContent NOTIFY StackChanged)
    Q_PROPERTY(bool isNavigating READ IsNavigating NOTIFY IsNavigatingChanged)
    Q_PROPERTY(bool disableForwardStack READ DisableForwardStack WRITE SetDisableForwardStack NOTIFY DisableForwardStackChanged)
    Q_PROPERTY(bool automaticBackButtonHandling READ AutomaticBackButtonHandling WRITE SetAutomaticBackButtonHandling)
    Q_PROPERTY(Qorvalynx::Controls::IPageAnimation* pageAnimation READ PageAnimation WRITE SetPageAnimation NOTIFY PageAnimationChanged)
    Q_PROPERTY(bool contentTransitions READ ContentTransitions WRITE SetContentTransitions)
    Q_PROPERTY(Qorvalynx::Controls::FrameGrid* contentGrid READ ContentGrid CONSTANT)
public:
    using EntryPtr = PageStackManager::EntryPtr;
    // Creates the object behind a page type; the frame checks that it is a CustomPage.
    using PageFactory = std::function<QObject*(const QString& pageType, CustomFrame* frame)>;
    using NavigationStep = std::function<QCoro::Task<bool>()>;

    explicit CustomFrame(QQuickItem* parent = nullptr);
    ~CustomFrame() override;

    // Navigation.
    QCoro::Task<bool> NavigateAsync(QString pageType, QVariant parameter = {});
    Q_INVOKABLE bool Navigate(const QString& pageType, const QVariant& parameter = {});
    QCoro::Task<bool> GoBackAsync();
    QCoro::Task<bool> GoForwardAsync();
    QCoro::Task<bool> GoBackToAsync(int index);
    Q_INVOKABLE void GoBack();
    Q_INVOKABLE void GoForward();
    Q_INVOKABLE void GoBackTo(int index);
    // Runs one navigation step once every earlier navigation has finished.
    QCoro::Task<bool> RunNavigationWithCheckAsync(NavigationStep step);
    // The back and forward steps, for RunNavigationWithCheckAsync.
    // One step back or forward through the stack.
    QCoro::Task<bool> GoStepAsync(NavigationMode mode);

    // State.
    EntryPtr CurrentPage() const { return _pageStackManager->CurrentPage(); }
    EntryPtr PreviousPage() const { return _pageStackManager->PreviousPage(); }
    EntryPtr NextPage() const { return _pageStackManager->NextPage(); }
    CustomPage* CurrentPageContent() const;
    bool IsFirstPage() const { return _pageStackManager->IsFirstPage(); }
    bool CanGoBack() const { return _pageStackManager->CanGoBack(); }
    bool CanGoForward() const { return _pageStackManager->CanGoForward(); }
    int BackStackDepth() const { return _pageStackManager->BackStackDepth(); }
    int StackCount() const { return static_cast<int>(_pageStackManager->Pages().size()); }
    bool IsNavigating() const { return _isNavigating; }
    PageStackManager* GetPageStackManager() const { return _pageStackManager; }

    bool DisableForwardStack() const { return _disableForwardStack; }
    void SetDisableForwardStack(bool value);
    bool AutomaticBackButtonHandling() const { return _pageStackManager->AutomaticBackButtonHandling(); }
    void SetAutomaticBackButtonHandling(bool value) { _pageStackManager->SetAutomaticBackButtonHandling(value); }

    IPageAnimation* PageAnimation() const { return _pageAnimation; }
    void SetPageAnimation(IPageAnimation* animation);
    // When set, the frame's content does its own transitions and no page animation is played.
    bool ContentTransitions() const { return _contentTransitions; }
    void SetContentTransitions(bool value) { _contentTransitions = value; }
    IPageAnimation* ActualPageAnimation() const;

    FrameGrid* ContentGrid();

    void SetPageFactory(PageFactory factory) { _pageFactory = std::move(factory); }
    // Creates the object of a page type: through the page factory when one is set, otherwise the
    // type is the address of a QML file created in the frame's engine.
    QObject* CreatePageInstance(const QString& pageType);

signals:
    void Navigating(Qorvalynx::Controls::CustomNavigatingCancelEventArgs* args);
    void Navigated(Qorvalynx::Controls::CustomNavigationEventArgs* args);
    void PageRemovedFromStack(Qorvalynx::Controls::PageRemovedFromStackEventArgs* args);
    void VisibilityChanged(bool visible);
    void StackChanged();
    void IsNavigatingChanged();
    void DisableForwardStackChanged();
    void PageAnimationChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QCoro::Task<bool> NavigateStepAsync(EntryPtr entry);
    QCoro::Task<bool> GoBackToStepAsync(int index);
    QCoro::Task<bool> RaisePageOnNavigatingFromAsync(EntryPtr current, EntryPtr target, NavigationMode mode);
    QCoro::Task<> NavigateWithAnimationsAndCallbacksAsync(NavigationMode mode, EntryPtr current,
                                                          EntryPtr next, int nextIndex);
    QCoro::Task<> AnimateNavigatingFromAsync(IPageAnimation* animation, NavigationMode mode,
                                             QQuickItem* previous, QQuickItem* next);
    QCoro::Task<> AnimateNavigatedToAsync(IPageAnimation* animation, NavigationMode mode,
                                          QQuickItem* previous, QQuickItem* next);
    void SetIsNavigating(bool value);
    // A page in the grid that is not the current one takes no input and no focus.
    static void SetPageInteractive(QQuickItem* page, bool interactive);
    // The keyboard follows the page shown: back on the control it had when the page was left, or
    // on the page's first control, unless the page took the focus itself or a dialog or popup has it.
    void FocusShownPage(CustomPage* page, NavigationMode mode);
    void OnWindowVisibilityChanged(QWindow::Visibility visibility);
    void AttachWindow(QQuickWindow* window);

    PageStackManager* _pageStackManager;
    bool _disableForwardStack = false;
    QPointer<IPageAnimation> _pageAnimation;
    bool _contentTransitions = false;
    bool _isNavigating = false;
    NavigationThrottler _navigationThrothler;
    FrameGrid* _contentGrid = nullptr;
    PageFactory _pageFactory;
    QPointer<QWindow> _window;
    QMetaObject::Connection _visibilityConnection;
    bool _windowVisible = true;
};

} // namespace Qorvalynx::Controls
