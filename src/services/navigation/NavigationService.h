#pragma once

#include "services/navigation/INavigationService.h"

#include <QHash>
#include <QPointer>
#include <stdexcept>

namespace Qorvalynx::Services {

// An operation the object does not support.
class NotSupportedException : public std::logic_error
{
public:
    explicit NotSupportedException(const QString& message) : std::logic_error(message.toStdString()) {}
};

// Navigation by view-model type over the page host: finds the page of a view model, lets the host
// create and animate it, gives each page its view model (built once, kept while the page stays on
// the stack) and drives the view model's life cycle: activated on arrival, deactivated and asked
// whether it may close before its page is left, closed when its page leaves the stack, shown and
// hidden with the window.
class NavigationService : public INavigationService
{
    Q_OBJECT
public:
    explicit NavigationService(INavigationFrame* frame, QObject* parent = nullptr);

    bool CanGoForward() const override { return _frame->CanGoForward(); }
    bool CanGoBack() const override { return _frame->CanGoBack(); }
    bool Navigate(const QString& viewModelTypeName, ViewModelFactory factory, const QVariant& parameter) override;
    using INavigationService::Navigate;
    QCoro::Task<bool> GoForward() override;
    QCoro::Task<bool> GoBack() override;
    QCoro::Task<bool> GoHome() override;

    // Lets pages of the view-model type be given a view model built by the factory.
    void RegisterViewModel(const QString& viewModelTypeName, ViewModelFactory factory);
    // The view model the service holds for a page.
    QObject* ViewModelOf(const QObject* page) const;

    void OnNavigating(NavigatingCancelEventArgs* args);
    void OnNavigated(QObject* content, const QVariant& parameter);
    void OnPageRemovedFromStack(QObject* page);
    void OnVisibilityChanged(bool visible);

private:
    void BindViewModel(QObject* page, const QVariant& parameter);

    QPointer<INavigationFrame> _frame;
    QHash<QString, ViewModelFactory> _factories;
    QHash<const QObject*, std::shared_ptr<QObject>> _viewModels;
};

} // namespace Qorvalynx::Services
