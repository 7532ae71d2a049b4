#pragma once

#include "controls/paging/NavigationEventArgs.h"
#include "controls/paging/animations/IPageAnimation.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcoro/qcorotask.h>

namespace Qorvalynx::Controls {

class CustomFrame;
class IPageAnimation;
class InternalPage;
class NavigationKeyHandler;

// Base of every page shown by the page host: navigation hooks, the per-page transition,
// the switches of the navigation keys, the app bars and the page's data context.
class CustomPage : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("controls/paging/CustomFrame.h")
    Q_MOC_INCLUDE("controls/paging/animations/IPageAnimation.h")
    Q_PROPERTY(QObject* dataContext READ DataContext WRITE SetDataContext NOTIFY DataContextChanged)
    Q_PROPERTY(Qorvalynx::Controls::IPageAnimation* pageAnimation READ PageAnimation WRITE SetPageAnimation NOTIFY PageAnimationChanged)
    Q_PROPERTY(Qorvalynx::Controls::CustomFrame* frame READ Frame NOTIFY FrameChanged)
    Q_PROPERTY(QQuickItem* animationContext READ AnimationContext WRITE SetAnimationContext NOTIFY AnimationContextChanged)
    Q_PROPERTY(QQuickItem* actualAnimationContext READ ActualAnimationContext NOTIFY AnimationContextChanged)
    Q_PROPERTY(Qorvalynx::Controls::CustomPage::CacheMode navigationCacheMode READ NavigationCacheMode WRITE SetNavigationCacheMode NOTIFY NavigationCacheModeChanged)
    Q_PROPERTY(QQuickItem* topAppBar READ TopAppBar WRITE SetTopAppBar NOTIFY TopAppBarChanged)
    Q_PROPERTY(QQuickItem* bottomAppBar READ BottomAppBar WRITE SetBottomAppBar NOTIFY BottomAppBarChanged)
    Q_PROPERTY(bool usePointerButtonsToNavigate MEMBER _usePointerButtonsToNavigate NOTIFY NavigationSwitchesChanged)
    Q_PROPERTY(bool useAltLeftOrRightToNavigate MEMBER _useAltLeftOrRightToNavigate NOTIFY NavigationSwitchesChanged)
    Q_PROPERTY(bool useBackKeyToNavigate MEMBER _useBackKeyToNavigate NOTIFY NavigationSwitchesChanged)
    Q_PROPERTY(bool useBackKeyToNavigateInWebView MEMBER _useBackKeyToNavigateInWebView NOTIFY NavigationSwitchesChanged)
    // What the page shows, in words (the window's title names it): empty for none.
    Q_PROPERTY(QString title READ Title WRITE SetTitle NOTIFY TitleChanged)
public:
    enum class CacheMode { Disabled = 0, Required = 1, Enabled = 2 };
    Q_ENUM(CacheMode)

    explicit CustomPage(QQuickItem* parent = nullptr);
    ~CustomPage() override;

    QObject* DataContext() const { return _dataContext; }
    void SetDataContext(QObject* dataContext);

    Qorvalynx::Controls::IPageAnimation* PageAnimation() const { return _pageAnimation; }
    void SetPageAnimation(Qorvalynx::Controls::IPageAnimation* animation);

    Qorvalynx::Controls::CustomFrame* Frame() const;
    void SetFrame(CustomFrame* frame);

    QQuickItem* AnimationContext() const { return _animationContext; }
    void SetAnimationContext(QQuickItem* element);
    QQuickItem* ActualAnimationContext();

    // The item that hosts this page (and its app bars) inside the frame's grid; created on first read.
    Qorvalynx::Controls::InternalPage* InternalPage();
    // The item that had the keyboard when the page was left: it has it again when the page comes
    // back.
    QQuickItem* FocusOnLeave() const { return _focusOnLeave; }
    void SetFocusOnLeave(QQuickItem* item) { _focusOnLeave = item; }

    QString Title() const { return _title; }
    void SetTitle(const QString& title);
    CacheMode NavigationCacheMode() const { return _navigationCacheMode; }
    void SetNavigationCacheMode(CacheMode mode);

    QQuickItem* TopAppBar() const { return _topAppBar; }
    void SetTopAppBar(QQuickItem* appBar);
    QQuickItem* BottomAppBar() const { return _bottomAppBar; }
    void SetBottomAppBar(QQuickItem* appBar);

    bool UsePointerButtonsToNavigate() const { return _usePointerButtonsToNavigate; }
    bool UseAltLeftOrRightToNavigate() const { return _useAltLeftOrRightToNavigate; }
    bool UseBackKeyToNavigate() const { return _useBackKeyToNavigate; }
    bool UseBackKeyToNavigateInWebView() const { return _useBackKeyToNavigateInWebView; }
    void SetUsePointerButtonsToNavigate(bool value) { _usePointerButtonsToNavigate = value; }
    void SetUseAltLeftOrRightToNavigate(bool value) { _useAltLeftOrRightToNavigate = value; }
    void SetUseBackKeyToNavigate(bool value) { _useBackKeyToNavigate = value; }

    Qorvalynx::Controls::NavigationKeyHandler* GetNavigationKeyHandler() const { return _navigationKeyHandler.get(); }
    bool IsLoaded() const { return _isLoaded; }

    // The frame awaits this as the page's navigating hook.
    QCoro::Task<> OnNavigatingFromCoreAsync(CustomNavigatingCancelEventArgs* args);

    virtual void OnNavigatingFrom(CustomNavigatingCancelEventArgs* args);
    virtual void OnNavigatedFrom(CustomNavigationEventArgs* args);
    virtual void OnNavigatedTo(CustomNavigationEventArgs* args);

signals:
    void DataContextChanged();
    void PageAnimationChanged();
    void FrameChanged();
    void AnimationContextChanged();
    void NavigationCacheModeChanged();
    void TopAppBarChanged();
    void BottomAppBarChanged();
    void NavigationSwitchesChanged();
    void TitleChanged();
    // Raised from the hooks so that page markup can react too.
    void NavigatingFrom(Qorvalynx::Controls::CustomNavigatingCancelEventArgs* args);
    void NavigatedFrom(Qorvalynx::Controls::CustomNavigationEventArgs* args);
    void NavigatedTo(Qorvalynx::Controls::CustomNavigationEventArgs* args);
    void Loaded();
    void Unloaded();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void OnLoaded();
    void OnUnloaded();
    void OnDataContextChanged();
    void OnUpdateTopAppBar();
    void OnUpdateBottomAppBar();

    QPointer<QObject> _dataContext;
    QPointer<IPageAnimation> _pageAnimation;
    QPointer<CustomFrame> _frame;
    QPointer<QQuickItem> _animationContext;
    QPointer<QQuickItem> _focusOnLeave;
    Qorvalynx::Controls::InternalPage* _internalPage = nullptr;
    CacheMode _navigationCacheMode = CacheMode::Required;
    QString _title;
    QPointer<QQuickItem> _topAppBar;
    QPointer<QQuickItem> _bottomAppBar;
    bool _usePointerButtonsToNavigate = true;
    bool _useAltLeftOrRightToNavigate = true;
    bool _useBackKeyToNavigate = true;
    bool _useBackKeyToNavigateInWebView = false;
    bool _isLoaded = false;
    bool _inScene = false;
    std::unique_ptr<Qorvalynx::Controls::NavigationKeyHandler> _navigationKeyHandler;
};

// The item that hosts a page inside the frame's grid: the top app bar, the page and the bottom
// app bar, stacked from top to bottom over the whole area.
class InternalPage : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* topAppBar READ TopAppBar NOTIFY AppBarsChanged)
    Q_PROPERTY(QQuickItem* bottomAppBar READ BottomAppBar NOTIFY AppBarsChanged)
    Q_PROPERTY(QObject* dataContext READ DataContext NOTIFY DataContextChanged)
public:
    explicit InternalPage(CustomPage* page);

    CustomPage* Content() const { return _page; }
    QQuickItem* TopAppBar() const { return _topAppBar; }
    void SetTopAppBar(QQuickItem* appBar);
    QQuickItem* BottomAppBar() const { return _bottomAppBar; }
    void SetBottomAppBar(QQuickItem* appBar);
    QObject* DataContext() const { return _dataContext; }
    void SetDataContext(QObject* dataContext);

signals:
    void AppBarsChanged();
    void DataContextChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    void Relayout();

    QPointer<CustomPage> _page;
    QPointer<QQuickItem> _topAppBar;
    QPointer<QQuickItem> _bottomAppBar;
    QPointer<QObject> _dataContext;
};

// The title of the page it lies on (the nearest page above its parent item): a header that shows
// the page's title names the page with it.
class PageTitle : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY TextChanged)
public:
    explicit PageTitle(QObject* parent = nullptr) : QObject(parent) {}

    QString Text() const { return _text; }
    void SetText(const QString& text);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void TextChanged();

private:
    void Apply();

    QString _text;
    QPointer<CustomPage> _page;
    bool _complete = false;
};

} // namespace Qorvalynx::Controls
