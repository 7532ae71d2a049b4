#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <qcoro/qcorotask.h>

namespace Qorvalynx::Services {

// Describes a navigation about to happen; a handler sets Cancel to keep the current page.
class NavigatingCancelEventArgs : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool cancel READ Cancel WRITE SetCancel)
public:
    enum class Mode { New = 0, Back = 1, Forward = 2, Refresh = 3 };

    NavigatingCancelEventArgs(Mode mode, QString sourcePageType, QVariant parameter)
        : _mode(mode), _sourcePageType(std::move(sourcePageType)), _parameter(std::move(parameter))
    {
    }
    bool Cancel() const { return _cancel; }
    void SetCancel(bool cancel) { _cancel = cancel; }
    Mode NavigationMode() const { return _mode; }
    const QString& SourcePageType() const { return _sourcePageType; }
    const QVariant& Parameter() const { return _parameter; }

private:
    bool _cancel = false;
    Mode _mode;
    QString _sourcePageType;
    QVariant _parameter;
};

// The application's page host as the navigation service sees it: pages are created by the host
// from a page type, carry a data context (their view model), and are announced when they arrive,
// leave the stack or when the window's visibility changes. The views layer adapts the frame to it.
class INavigationFrame : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QCoro::Task<bool> NavigateAsync(const QString& pageType, const QVariant& parameter) = 0;
    virtual QCoro::Task<bool> GoBackAsync() = 0;
    virtual QCoro::Task<bool> GoForwardAsync() = 0;
    virtual QCoro::Task<bool> GoBackToAsync(int index) = 0;
    virtual bool CanGoBack() const = 0;
    virtual bool CanGoForward() const = 0;

    // The page of the current stack entry, when the entry has one.
    virtual QObject* CurrentPage() const = 0;
    virtual bool IsPage(const QObject* content) const = 0;
    virtual QObject* DataContext(const QObject* page) const = 0;
    virtual void SetDataContext(QObject* page, QObject* viewModel) = 0;
    // The page type that shows a view-model type (empty when it has no view), and the view-model
    // type name of a page.
    virtual QString PageTypeForViewModel(const QString& viewModelTypeName) const = 0;
    virtual QString ViewModelTypeForPage(const QObject* page) const = 0;

signals:
    void Navigating(Qorvalynx::Services::NavigatingCancelEventArgs* args);
    // A page became current (content), with the parameter of its entry.
    void Navigated(QObject* content, const QVariant& parameter);
    void PageRemovedFromStack(QObject* page);
    void VisibilityChanged(bool visible);
};

} // namespace Qorvalynx::Services
