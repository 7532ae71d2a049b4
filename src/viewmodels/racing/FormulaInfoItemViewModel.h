#pragma once

#include "foundation/mvvm/ViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// One line of a race's schedule or facts box: a title and its value.
class FormulaInfoItemViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, ItemTitle)
    QORV_PROPERTY(QString, ItemValue)

public:
    // The context of one line: its title and value.
    class FormulaInfoItemViewModelContext : public ViewModelContext
    {
    public:
        FormulaInfoItemViewModelContext(QString itemTitle, QString itemValue)
            : ItemTitle(std::move(itemTitle)), ItemValue(std::move(itemValue))
        {
        }
        QString ItemTitle;
        QString ItemValue;
    };

    using ViewModel::ViewModel;

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override
    {
        if (const auto* info = dynamic_cast<const FormulaInfoItemViewModelContext*>(context.get())) {
            SetItemTitle(info->ItemTitle);
            SetItemValue(info->ItemValue);
        }
    }

    void UpdateCore(ViewModel* other) override
    {
        if (auto* item = dynamic_cast<FormulaInfoItemViewModel*>(other)) {
            SetItemTitle(item->ItemTitle());
            SetItemValue(item->ItemValue());
        }
    }
};

} // namespace Qorvalynx::ViewModels::Items
