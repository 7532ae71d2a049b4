#pragma once

#include "foundation/mvvm/BaseTabViewModel.h"

#include "foundation/mvvm/RelayCommand.h"

#include <QUrl>

#include <memory>

namespace Qorvalynx::ViewModels::Tabs {

// The terms of service page of the product's web site, shown in web content.
class TermsOfServiceTabViewModel : public Qorvalynx::ViewModels::BaseTabViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QUrl, SourceUri)
    // Opens SourceUri in the system's browser (the desktop shows web content there).
    Q_PROPERTY(QObject* OpenInBrowserCommand READ OpenInBrowserCommand CONSTANT)

public:
    static constexpr const char* Path = "/news/terms-of-service/";

    explicit TermsOfServiceTabViewModel(QObject* parent = nullptr);

    QString Header() const override;

    QObject* OpenInBrowserCommand() const { return _openInBrowserCommand.get(); }

private:
    std::unique_ptr<Infrastructure::RelayCommand<>> _openInBrowserCommand;
};

} // namespace Qorvalynx::ViewModels::Tabs
