#pragma once

#include "foundation/mvvm/BasePageViewModel.h"

#include <QUrl>

namespace Qorvalynx::ViewModels::Pages {

// A page that shows the web address it was opened with.
class WebContentPageViewModel : public Qorvalynx::ViewModels::BasePageViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QUrl, SourceUri)

public:
    // Where a launch asks to show one web address.
    struct ActivationParameters
    {
        QUrl SourceUri;
    };

    explicit WebContentPageViewModel(QObject* parent = nullptr) : BasePageViewModel(parent) {}

    // The desktop has no web view: the page's address opens in the system browser. Nothing happens
    // while there is no address.
    Q_INVOKABLE void OpenInBrowser();

protected:
    void OnInitialize() override;
};

} // namespace Qorvalynx::ViewModels::Pages

Q_DECLARE_METATYPE(Qorvalynx::ViewModels::Pages::WebContentPageViewModel::ActivationParameters)
