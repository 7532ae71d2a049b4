/*
 * Ties the frame's signals to the view models behind its pages. Navigate stores the factory and
 * starts the frame; the factory runs later, when the frame raises Navigated for a page that has no
 * data context yet. Before a move, OnNavigating deals with the page being left and may cancel;
 * when a page leaves the stack its view model is closed and released. The _viewModels map shares
 * ownership of the view models built here, while the frame is given plain pointers, so an entry
 * has to stay as long as its page uses the view model.
 */
#include "services/navigation/NavigationService.h"

#include "foundation/infrastructure/ExceptionLogger.h"
#include "foundation/infrastructure/Exceptions.h"
#include "foundation/mvvm/navigation/ScreenContracts.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::Services {

namespace {

namespace Nav = ViewModels::Navigation;

// Takes the task by value, so the coroutine owns it until it ends. Nobody waits for the result:
// the bool is dropped and an exception is logged here instead of reaching the caller of Navigate.
QCoro::Task<> RunDetached(QCoro::Task<bool> navigation)
{
    try {
        co_await navigation;
    } catch (...) {
        Infrastructure::ExceptionLogger::HandleException(std::current_exception());
    }
}

} // namespace

NavigationService::NavigationService(INavigationFrame* frame, QObject* parent) : INavigationService(parent), _frame(frame)
{
    connect(frame, &INavigationFrame::Navigating, this, &NavigationService::OnNavigating);
    connect(frame, &INavigationFrame::Navigated, this, &NavigationService::OnNavigated);
    connect(frame, &INavigationFrame::PageRemovedFromStack, this, &NavigationService::OnPageRemovedFromStack);
    connect(frame, &INavigationFrame::VisibilityChanged, this, &NavigationService::OnVisibilityChanged);
    // Connected after OnNavigated on purpose of order: Qt calls slots in the order they were
    // connected, so with direct connections a listener of the service's own signal finds the view
    // model already bound.
    connect(frame, &INavigationFrame::Navigated, this, &INavigationService::Navigated);
}

void NavigationService::RegisterViewModel(const QString& viewModelTypeName, ViewModelFactory factory)
{
    // Keys are written with dots: "A::B::MainPageViewModel" is stored as "A.B.MainPageViewModel".
    // BindViewModel looks up the name from ViewModelTypeForPage unchanged, so the frame has to
    // give the dotted form. Registering a type again replaces its factory.
    QString name = viewModelTypeName;
    _factories.insert(name.replace(u"::"_s, u"."_s), std::move(factory));
}

bool NavigationService::Navigate(const QString& viewModelTypeName, ViewModelFactory factory, const QVariant& parameter)
{
    // Must come before NavigateAsync, which may raise Navigated before it returns. A null factory
    // leaves an earlier registration in place.
    if (factory)
        RegisterViewModel(viewModelTypeName, std::move(factory));
    const QString pageType = _frame->PageTypeForViewModel(viewModelTypeName);
    // A null parameter is no parameter.
    const QVariant effective = parameter.isNull() ? QVariant() : parameter;
    RunDetached(_frame->NavigateAsync(pageType, effective));
    return true;
}

QCoro::Task<bool> NavigationService::GoForward()
{
    return _frame->GoForwardAsync();
}

QCoro::Task<bool> NavigationService::GoBack()
{
    return _frame->GoBackAsync();
}

QCoro::Task<bool> NavigationService::GoHome()
{
    return _frame->GoBackToAsync(0);
}

QObject* NavigationService::ViewModelOf(const QObject* page) const
{
    auto it = _viewModels.constFind(page);
    // Null for a page whose view model was not built here, such as one that brought its own data
    // context.
    return it == _viewModels.cend() ? nullptr : it.value().get();
}

void NavigationService::OnNavigating(NavigatingCancelEventArgs* args)
{
    // Outside handlers are asked first; once one of them cancels, the current view model is
    // neither deactivated nor asked.
    emit Navigating(args);
    if (args->Cancel())
        return;
    QObject* page = _frame->CurrentPage();
    if (!page)
        return;
    QObject* viewModel = _frame->DataContext(page);
    if (!viewModel)
        return;
    if (auto* deactivate = dynamic_cast<Nav::IDeactivate*>(viewModel))
        deactivate->Deactivate();
    if (auto* close = dynamic_cast<Nav::IClose*>(viewModel)) {
        bool running = true;
        bool cancel = false;
        // The answer has to come before CanClose returns, because args is settled when this
        // handler ends. If running is still true afterwards, no answer came and the call is
        // refused with an exception. An answer of false sets cancel, which keeps the page.
        close->CanClose([&running, &cancel](bool canClose) {
            running = false;
            cancel = !canClose;
        });
        if (running)
            throw NotSupportedException(u"Async CanClose is not supported."_s);
        if (cancel)
            args->SetCancel(true);
    }
}

void NavigationService::OnNavigated(QObject* content, const QVariant& parameter)
{
    if (!content)
        return;
    if (!_frame->IsPage(content))
    {
        const QString message = u"View '"_s + QString::fromLatin1(content->metaObject()->className())
                                + u"' should inherit from CustomPage or one of its descendents."_s;
        throw Infrastructure::InvalidOperationException(message);
    }
    BindViewModel(content, parameter);
}

void NavigationService::BindViewModel(QObject* page, const QVariant& parameter)
{
    if (!page)
        return;
    // A page shown again keeps its view model.
    QObject* viewModel = _frame->DataContext(page);
    if (!viewModel) {
        const QString name = _frame->ViewModelTypeForPage(page);
        auto factory = _factories.constFind(name);
        // Without a factory the page stays as it is, with no data context and no life-cycle calls.
        if (factory == _factories.cend() || !*factory)
            return;
        std::shared_ptr<QObject> created = (*factory)();
        if (!created)
            return;
        // The map takes its share before the local pointer goes out of scope, which keeps the
        // plain viewModel pointer below valid.
        _viewModels.insert(page, created);
        // Covers a page destroyed without PageRemovedFromStack. The pointer serves only as a key
        // here; a leftover entry could be mistaken for that of a later page at the same address.
        connect(page, &QObject::destroyed, this, [this, page] { _viewModels.remove(page); });
        viewModel = created.get();
    }
    // The parameter is set before the data context and before Activate, so both the bindings and
    // the activation can use it. This also runs when a page is shown again.
    if (auto* withParameter = dynamic_cast<Nav::IHaveNavigationParameter*>(viewModel))
        withParameter->SetParameter(parameter);
    _frame->SetDataContext(page, viewModel);
    if (auto* activate = dynamic_cast<Nav::IActivate*>(viewModel))
        activate->Activate();
}

void NavigationService::OnPageRemovedFromStack(QObject* page)
{
    if (!page)
        return;
    QObject* viewModel = _frame->DataContext(page);
    // Close comes before the removal below, which may drop the last reference to the view model. A
    // null data context simply fails the cast.
    if (auto* close = dynamic_cast<Nav::IClose*>(viewModel))
        close->Close();
    _viewModels.remove(page);
}

void NavigationService::OnVisibilityChanged(bool visible)
{
    QObject* page = _frame->CurrentPage();
    if (!page)
        return;
    if (auto* screen = dynamic_cast<Nav::IScreen*>(_frame->DataContext(page))) {
        if (visible)
            screen->Show();
        else
            screen->Hide();
    }
}

} // namespace Qorvalynx::Services
