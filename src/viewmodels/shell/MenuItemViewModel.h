/*
 * Gives side menu entries their common data and do-nothing defaults, so a subclass overrides only
 * what it needs, such as OnSelected.
 */
#pragma once

#include "foundation/infrastructure/IoC.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"
#include "services/navigation/INavigationService.h"

namespace Qorvalynx::ViewModels::Menu {

// One entry of the home page's side menu: a glyph of the icon font and a label.
class MenuItemViewModel : public Qorvalynx::ViewModels::ViewModel, public ISelectable
{
    Q_OBJECT
    QORV_PROPERTY(QString, Glyph)
    QORV_PROPERTY(QString, Label)

public:
    explicit MenuItemViewModel(QObject* parent = nullptr) : ViewModel(parent) {}
    MenuItemViewModel(QString glyph, QString label, QObject* parent = nullptr) : ViewModel(parent)
    {
        SetGlyph(glyph);
        SetLabel(label);
    }

    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    void UpdateCore(ViewModel* other) override
    {
        // An item of another type, or null, changes nothing. Properties added by a subclass are
        // not copied unless it overrides this method.
        if (auto* item = dynamic_cast<MenuItemViewModel*>(other)) {
            SetGlyph(item->Glyph());
            SetLabel(item->Label());
        }
    }

    // A plain entry can be selected, but selecting it has no effect.
    bool CanSelect() const override { return true; }
    void OnSelected() override {}
};

} // namespace Qorvalynx::ViewModels::Menu
