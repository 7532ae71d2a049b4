#pragma once

#include "api/model/Sport.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

#include <memory>

namespace Qorvalynx::ViewModels::Other::FavoritesEditor {

// The header of one sport among the followed items of an editor tab.
class FavoritesEditorSportHeaderViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, SportName)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, DividerVisibility)

public:
    explicit FavoritesEditorSportHeaderViewModel(QObject* parent = nullptr) : ViewModel(parent) {}

    // Context: the Sport and a Visibility, by type.
    static std::shared_ptr<ViewModelContext> CreateContext(std::shared_ptr<API::Model::Sport> sport, Visibility dividerVisibility);

    std::shared_ptr<API::Model::Sport> Sport() const { return _sport; }

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;

private:
    std::shared_ptr<API::Model::Sport> _sport;
};

} // namespace Qorvalynx::ViewModels::Other::FavoritesEditor
