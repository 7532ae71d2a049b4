#pragma once

#include "foundation/mvvm/BaseTabViewModel.h"

#include <QUrl>

namespace Qorvalynx::ViewModels::Tabs {

// The terms of service page of the product's web site, shown in web content.
class TermsOfServiceTabViewModel : public BaseTabViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QUrl, SourceUri)

public:
    static constexpr const char* Path = "/news/terms-of-service/";

    explicit TermsOfServiceTabViewModel(QObject* parent = nullptr);

    QString Header() const override;
};

} // namespace Qorvalynx::ViewModels::Tabs
