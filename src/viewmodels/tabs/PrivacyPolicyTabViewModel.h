#pragma once

#include "foundation/mvvm/BaseTabViewModel.h"

#include <QUrl>

namespace Qorvalynx::ViewModels::Tabs {

// The privacy policy page of the product's web site, shown in web content.
class PrivacyPolicyTabViewModel : public BaseTabViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QUrl, SourceUri)

public:
    static constexpr const char* Path = "/news/privacy-policy/";

    explicit PrivacyPolicyTabViewModel(QObject* parent = nullptr);

    QString Header() const override;
};

} // namespace Qorvalynx::ViewModels::Tabs
