#pragma once

#include "api/model/Sport.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

#include <memory>

namespace Qorvalynx::ViewModels::Other::FavoritesEditor {

// The header of one sport among the followed items of an editor tab.
class FavoritesEditorSportHeaderViewModel : public ViewModel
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

// The header of one sport among the suggestions (its own kind, for its own template).
class SuggestedFavoritesEditorSportHeaderViewModel : public FavoritesEditorSportHeaderViewModel
{
    Q_OBJECT

public:
    using FavoritesEditorSportHeaderViewModel::FavoritesEditorSportHeaderViewModel;
};

// The "suggestions" header between the followed items and the suggested ones.
class FavoritesEditorCategoryHeaderViewModel : public ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, Text)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, DividerVisibility)

public:
    explicit FavoritesEditorCategoryHeaderViewModel(QObject* parent = nullptr) : ViewModel(parent) {}

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;
};

} // namespace Qorvalynx::ViewModels::Other::FavoritesEditor
