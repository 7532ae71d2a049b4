#pragma once

#include "foundation/mvvm/BasePageViewModel.h"

#include <memory>

namespace Qorvalynx::ViewModels::Pages {

// A page whose only content is one tab, which it adds to its items when it is initialised.
class SingleTabPageViewModel : public Qorvalynx::ViewModels::BasePageViewModel
{
    Q_OBJECT

public:
    explicit SingleTabPageViewModel(std::shared_ptr<BaseTabViewModel> tab, QObject* parent = nullptr)
        : BasePageViewModel(parent), _tab(std::move(tab))
    {
    }

    const std::shared_ptr<BaseTabViewModel>& Tab() const { return _tab; }

protected:
    void OnInitialize() override
    {
        BasePageViewModel::OnInitialize();
        if (_tab)
            Items().Add(_tab);
    }

private:
    std::shared_ptr<BaseTabViewModel> _tab;
};

} // namespace Qorvalynx::ViewModels::Pages
