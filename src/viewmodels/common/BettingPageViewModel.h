#pragma once

#include "foundation/mvvm/BasePageViewModel.h"

#include <QUrl>

namespace Qorvalynx::ViewModels::Pages {

// A page that shows the bookmaker's page it was opened with.
class BettingPageViewModel : public Qorvalynx::ViewModels::BasePageViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QUrl, BettingSourceUri)

public:
    // The bookmaker's bet slip that an odds price opens.
    struct BettingPageNavigationParameter
    {
        QUrl BettingSourceUri;
    };

    explicit BettingPageViewModel(QObject* parent = nullptr) : BasePageViewModel(parent) {}

    // The desktop has no web view: the page's address opens in the system browser. Nothing happens
    // while there is no address.
    Q_INVOKABLE void OpenInBrowser();

protected:
    void OnInitialize() override;
};

} // namespace Qorvalynx::ViewModels::Pages

Q_DECLARE_METATYPE(Qorvalynx::ViewModels::Pages::BettingPageViewModel::BettingPageNavigationParameter)
