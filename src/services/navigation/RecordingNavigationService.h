// A navigation service that only records the pages asked for: the tests of view models and views
// check navigation through it.
#pragma once

#include "services/navigation/INavigationService.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace Qorvalynx::Services {

class RecordingNavigationService final : public INavigationService
{
public:
    struct Request
    {
        QString ViewModel;
        QVariant Parameter;
    };

    bool CanGoForward() const override { return false; }
    bool CanGoBack() const override { return false; }
    bool Navigate(const QString& viewModelTypeName, ViewModelFactory, const QVariant& parameter) override
    {
        Requests.append({ viewModelTypeName, parameter });
        return true;
    }
    QCoro::Task<bool> GoForward() override { co_return false; }
    QCoro::Task<bool> GoBack() override { co_return false; }
    QCoro::Task<bool> GoHome() override
    {
        ++GoHomeCount;
        co_return GoHomeResult;
    }

    QList<Request> Requests;
    int GoHomeCount = 0;
    bool GoHomeResult = false;
};

} // namespace Qorvalynx::Services
