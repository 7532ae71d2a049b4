/*
 * Holds the chosen order of a box score and offers one command per order to change it. The current
 * order is a notifying property that the view can read and write, and it starts at points. C++
 * callers get a fresh command on every read, while the view's properties hand out raw pointers to
 * the three commands held in _viewCommands. Nothing here sorts rows: whoever shows the score reads
 * the order and reacts to its change signal.
 */
#pragma once

#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/ViewModel.h"

#include <array>

namespace Qorvalynx::ViewModels::Items {

// The order of one team's box score: by points, assists or rebounds.
class BasketballLineupsSortSelectorViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    Q_PROPERTY(SortType CurrentSortType READ CurrentSortType WRITE SetCurrentSortType NOTIFY CurrentSortTypeChanged)
    Q_PROPERTY(QObject* ByPointsSelectedCommand READ ByPointsSelectedCommandObject CONSTANT)
    Q_PROPERTY(QObject* ByAssistsSelectedCommand READ ByAssistsSelectedCommandObject CONSTANT)
    Q_PROPERTY(QObject* ByReboundsSelectedCommand READ ByReboundsSelectedCommandObject CONSTANT)

public:
    // The numbers match the slots that the private getters read from _viewCommands: 0 for points,
    // 1 for assists, 2 for rebounds. A further order needs its own value, slot and getter.
    enum class SortType
    {
        ByPoints = 0,
        ByAssists = 1,
        ByRebounds = 2,
    };
    Q_ENUM(SortType)

    explicit BasketballLineupsSortSelectorViewModel(QObject* parent = nullptr);

    SortType CurrentSortType() const { return _currentSortType; }
    void SetCurrentSortType(SortType value) { SetProperty(_currentSortType, value, &BasketballLineupsSortSelectorViewModel::CurrentSortTypeChanged); }

    // Each read gives a new command that selects its order.
    std::shared_ptr<Infrastructure::RelayCommand<>> ByPointsSelectedCommand() { return MakeCommand(SortType::ByPoints); }
    std::shared_ptr<Infrastructure::RelayCommand<>> ByAssistsSelectedCommand() { return MakeCommand(SortType::ByAssists); }
    std::shared_ptr<Infrastructure::RelayCommand<>> ByReboundsSelectedCommand() { return MakeCommand(SortType::ByRebounds); }

    // The context is not read, so a selector starts by points whatever it is given.
    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    // An update from another selector is ignored, so the order the user picked stays.
    void UpdateCore(ViewModel*) override {}

signals:
    void CurrentSortTypeChanged();

private:
    std::shared_ptr<Infrastructure::RelayCommand<>> MakeCommand(SortType sortType);
    // The view binds to one command of each kind for the selector's whole life.
    QObject* ByPointsSelectedCommandObject() const { return _viewCommands[0].get(); }
    QObject* ByAssistsSelectedCommandObject() const { return _viewCommands[1].get(); }
    QObject* ByReboundsSelectedCommandObject() const { return _viewCommands[2].get(); }

    SortType _currentSortType = SortType::ByPoints;
    // The getters return bare pointers, so this array must keep the commands alive as long as the
    // view uses them. The properties are CONSTANT, so the view is not told if a slot is replaced.
    std::array<std::shared_ptr<Infrastructure::RelayCommand<>>, 3> _viewCommands;
};

} // namespace Qorvalynx::ViewModels::Items
