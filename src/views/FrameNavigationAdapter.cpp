/*
 * Translates between a page frame and the navigation interface: calls pass down to the frame, and
 * the frame's events come back as the interface's own signals. The constructor does the wiring,
 * giving the frame a factory that turns a view name into a page and connecting the events. The
 * frame is held by a weak pointer; once it is gone the state queries answer false or null, while
 * the navigation calls need it alive. ViewLocator maps between view and view-model names.
 */
#include "views/FrameNavigationAdapter.h"

#include "controls/ControlErrors.h"
#include "controls/paging/CustomFrame.h"
#include "controls/paging/CustomPage.h"
#include "foundation/infrastructure/ViewModelLocator.h"
#include "views/ViewLocator.h"

#include <QQmlContext>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Views {

namespace {

Services::NavigatingCancelEventArgs::Mode ToMode(Controls::NavigationMode mode)
{
    // Converts by number, so both enums must give the same value to the same mode.
    return static_cast<Services::NavigatingCancelEventArgs::Mode>(static_cast<int>(mode));
}

} // namespace

FrameNavigationAdapter::FrameNavigationAdapter(Controls::CustomFrame* frame, QObject* parent)
    : Services::INavigationFrame(parent), _frame(frame)
{
    using Controls::CustomFrame;
    // The factory captures nothing and takes the engine and context from the host frame, so it
    // does not depend on this adapter's lifetime. An unknown view name or a host without an engine
    // throws.
    frame->SetPageFactory([](const QString& pageType, CustomFrame* host) -> QObject* {
        const auto view = ViewRegistry::Find(pageType);
        if (!view)
            throw Controls::InvalidOperationError(u"There is no view named '"_s + pageType + u"'."_s);
        QQmlEngine* engine = qmlEngine(host);
        if (!engine)
            throw Controls::InvalidOperationError(u"The frame has no QML engine to create the page '"_s + pageType + u"'."_s);
        return ViewLocator::CreateView(*view, engine, qmlContext(host));
    });
    connect(frame, &CustomFrame::Navigating, this, [this](Controls::CustomNavigatingCancelEventArgs* args) {
        // The forwarded arguments live on the stack, so receivers must handle the signal directly,
        // not queued. The answer is read right after the emit, and only a cancel is copied back,
        // so a cancel already set on the frame's arguments is not cleared.
        Services::NavigatingCancelEventArgs forwarded(ToMode(args->Mode()), args->SourcePageType(), args->Parameter());
        emit Navigating(&forwarded);
        if (forwarded.Cancel())
            args->SetCancel(true);
    });
    connect(frame, &CustomFrame::Navigated, this, [this](Controls::CustomNavigationEventArgs* args) {
        emit Navigated(args->Content(), args->Parameter());
    });
    connect(frame, &CustomFrame::PageRemovedFromStack, this,
            [this](Controls::PageRemovedFromStackEventArgs* args) { emit PageRemovedFromStack(args->Page()); });
    connect(frame, &CustomFrame::VisibilityChanged, this, &FrameNavigationAdapter::VisibilityChanged);
}

Controls::CustomFrame* FrameNavigationAdapter::Frame() const
{
    return _frame;
}

QCoro::Task<bool> FrameNavigationAdapter::NavigateAsync(const QString& pageType, const QVariant& parameter)
{
    return _frame->NavigateAsync(pageType, parameter);
}

QCoro::Task<bool> FrameNavigationAdapter::GoBackAsync()
{
    return _frame->GoBackAsync();
}

QCoro::Task<bool> FrameNavigationAdapter::GoForwardAsync()
{
    return _frame->GoForwardAsync();
}

QCoro::Task<bool> FrameNavigationAdapter::GoBackToAsync(int index)
{
    return _frame->GoBackToAsync(index);
}

bool FrameNavigationAdapter::CanGoBack() const
{
    return _frame && _frame->CanGoBack();
}

bool FrameNavigationAdapter::CanGoForward() const
{
    return _frame && _frame->CanGoForward();
}

QObject* FrameNavigationAdapter::CurrentPage() const
{
    return _frame ? _frame->CurrentPageContent() : nullptr;
}

bool FrameNavigationAdapter::IsPage(const QObject* content) const
{
    // The cast yields null for a null pointer as well as for another type, so both give false.
    return qobject_cast<const Controls::CustomPage*>(content) != nullptr;
}

QObject* FrameNavigationAdapter::DataContext(const QObject* page) const
{
    auto* customPage = qobject_cast<const Controls::CustomPage*>(page);
    return customPage ? customPage->DataContext() : nullptr;
}

void FrameNavigationAdapter::SetDataContext(QObject* page, QObject* viewModel)
{
    // An object that is not a page is left unbound, without an error.
    if (qobject_cast<Controls::CustomPage*>(page))
        Infrastructure::ViewModelBinder::Bind(viewModel, page);
}

QString FrameNavigationAdapter::PageTypeForViewModel(const QString& viewModelTypeName) const
{
    return ViewLocator::ViewNameForModelName(viewModelTypeName);
}

QString FrameNavigationAdapter::ViewModelTypeForPage(const QObject* page) const
{
    return ViewLocator::ModelNameForViewName(ViewLocator::ViewNameOf(page));
}

} // namespace Qorvalynx::Views
