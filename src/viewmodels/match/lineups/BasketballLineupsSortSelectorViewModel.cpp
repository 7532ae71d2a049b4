/*
 * Offers one command for each basketball sort order: points, assists and rebounds, in that fixed
 * order. Running one sets the current sort type.
 */
#include "viewmodels/match/lineups/BasketballLineupsSortSelectorViewModel.h"

#include <QPointer>

namespace Qorvalynx::ViewModels::Items {

std::shared_ptr<Infrastructure::RelayCommand<>> BasketballLineupsSortSelectorViewModel::MakeCommand(SortType sortType)
{
    // A command is shared and may outlive this object; the QPointer then turns null and the
    // command does nothing.
    QPointer<BasketballLineupsSortSelectorViewModel> self(this);
    return std::make_shared<Infrastructure::RelayCommand<>>([self, sortType] {
        if (self)
            self->SetCurrentSortType(sortType);
    });
}

BasketballLineupsSortSelectorViewModel::BasketballLineupsSortSelectorViewModel(QObject* parent) : ViewModel(parent)
{
    _viewCommands = { MakeCommand(SortType::ByPoints), MakeCommand(SortType::ByAssists), MakeCommand(SortType::ByRebounds) };
}

} // namespace Qorvalynx::ViewModels::Items
