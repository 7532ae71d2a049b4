#pragma once

#include "viewmodels/search/SearchType.h"

#include "api/model/Sport.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

#include <memory>

namespace Qorvalynx::ViewModels::Other::Search {

// The header of one sport within a kind of result.
class SearchSportHeaderViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, SportName)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, DividerVisibility)

public:
    explicit SearchSportHeaderViewModel(QObject* parent = nullptr) : ViewModel(parent) {}

    // Context: the Sport by type and the visibility named "DividerVisibility".
    static std::shared_ptr<ViewModelContext> CreateContext(std::shared_ptr<API::Model::Sport> sport, Visibility dividerVisibility);

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;
};

} // namespace Qorvalynx::ViewModels::Other::Search
