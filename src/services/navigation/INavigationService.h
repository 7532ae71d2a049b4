#pragma once

#include "foundation/infrastructure/IoC.h"
#include "services/navigation/INavigationFrame.h"

#include <QObject>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

namespace Qorvalynx::Services {

// Moves between screens by view-model type; view models never touch pages.
class INavigationService : public QObject
{
    Q_OBJECT
public:
    using ViewModelFactory = std::function<std::shared_ptr<QObject>()>;

    using QObject::QObject;

    virtual bool CanGoForward() const = 0;
    virtual bool CanGoBack() const = 0;
    // Starts the navigation to the page of the view-model type, whose view model the factory builds
    // when the page is first shown; returns true at once.
    virtual bool Navigate(const QString& viewModelTypeName, ViewModelFactory factory, const QVariant& parameter) = 0;
    virtual QCoro::Task<bool> GoForward() = 0;
    virtual QCoro::Task<bool> GoBack() = 0;
    // Back to the first page of the stack.
    virtual QCoro::Task<bool> GoHome() = 0;

    // The page of TViewModel, with a new view model from the container.
    template <typename TViewModel>
    bool Navigate(const QVariant& parameter = {})
    {
        return Navigate(QString::fromLatin1(TViewModel::staticMetaObject.className()),
                        [] { return std::static_pointer_cast<QObject>(Infrastructure::IoC::Resolve<TViewModel>()); },
                        parameter);
    }

signals:
    // Raised before every navigation of the frame; a handler may cancel it.
    void Navigating(Qorvalynx::Services::NavigatingCancelEventArgs* args);
    void Navigated(QObject* content, const QVariant& parameter);
};

} // namespace Qorvalynx::Services
