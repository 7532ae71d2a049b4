/*
 * Fills and opens the dialog that lists the players of one top-players category. The static entry
 * point creates the view model, loads it from the category and only then hands it to the dialog
 * hooks, so the rows exist before the dialog is requested.
 */
#include "viewmodels/competition/TopPlayerCategoryDialogViewModel.h"

#include "api/model/Sport.h"
#include "api/model/TopPlayer.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/services/ContentDialogHooks.h"
#include "viewmodels/competition/TopPlayerCategoryViewModel.h"
#include "viewmodels/competition/TopPlayerViewModel.h"

namespace Qorvalynx::ViewModels::Dialogs {

void TopPlayerCategoryDialogViewModel::SetActivationParameter(const std::optional<ActivationParameter>& parameter)
{
    // Without a parameter the loaded flag is not touched; a parameter whose category is null still
    // sets it at the end.
    if (!parameter)
        return;
    _category = parameter->Category;
    const auto category = _category ? _category->Model() : nullptr;
    if (_category)
        SetProperty(_categoryName, _category->Header(), &TopPlayerCategoryDialogViewModel::CategoryNameChanged);
    // A null player list leaves the current items in place, while an empty one replaces them with
    // an empty collection.
    if (category && category->TopPlayers) {
        auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
        ViewModelCollection::Items items;
        for (const auto& topPlayer : *category->TopPlayers) {
            if (!topPlayer)
                continue;
            auto context = std::make_shared<ModelWrapperContext<API::Model::TopPlayer>>(topPlayer);
            // TopPlayerViewModel::Initialize writes the context's sport back to the record, so
            // without this property the record's own sport would be replaced by null.
            context->WithPropertyOfType<std::shared_ptr<API::Model::Sport>>(topPlayer->Sport);
            items.push_back(factory->CreateViewModel<Items::TopStats::TopPlayerViewModel, API::Model::TopPlayer>(context));
        }
        SetProperty(_items, std::make_shared<ViewModelCollection>(std::move(items)), &TopPlayerCategoryDialogViewModel::ItemsChanged);
    }
    SetProperty(_isLoaded, true, &TopPlayerCategoryDialogViewModel::IsLoadedChanged);
}

void TopPlayerCategoryDialogViewModel::Show(Items::TopStats::TopPlayerCategoryViewModel* category)
{
    auto dialog = std::make_shared<TopPlayerCategoryDialogViewModel>();
    dialog->SetActivationParameter(ActivationParameter { category });
    Services::ContentDialogHooks::Show(QString::fromLatin1(ViewName), dialog);
}

} // namespace Qorvalynx::ViewModels::Dialogs
