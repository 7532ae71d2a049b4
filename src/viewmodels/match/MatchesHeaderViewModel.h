#pragma once

#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "viewmodels/ViewModelObjectProperty.h"

#include <QObject>

namespace Qorvalynx::ViewModels::Items::Matches {

Q_NAMESPACE

// Which list of an event's matches tab a header heads.
enum class MatchesHeaderType
{
    Head2HeadMatches = 0,
    LastMatchesHome = 1,
    LastMatchesAway = 2,
    NextMatchesHome = 3,
    NextMatchesAway = 4,
};
Q_ENUM_NS(MatchesHeaderType)

// The expandable header of one list of the event page's matches tab (earlier meetings, last or
// next matches of one side). The tab that owns it fills GroupItems when it is expanded and passes
// favourites changes on to it; the header only creates the empty list.
// Context: a MatchesHeaderType (required) and optionally a std::shared_ptr<API::Model::Team>.
class MatchesHeaderViewModel : public Qorvalynx::ViewModels::ViewModel,
                               public ISelectable,
                               public Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
    QORV_PROPERTY(bool, IsExpanded)
    QORV_PROPERTY(bool, IsLoading)
    QORV_OBJECT_PROPERTY(ViewModelCollection, GroupItems)
    QORV_PROPERTY(Qorvalynx::ViewModels::Items::Matches::MatchesHeaderType, MatchesHeaderType)
    QORV_PROPERTY(QString, MatchesTypeText)
    QORV_PROPERTY(QString, TeamName)
    QORV_PROPERTY(QString, TeamImageUri)
    QORV_PROPERTY(bool, IsHomeTeam)
    QORV_PROPERTY(bool, IsAwayTeam)

public:
    using ViewModel::ViewModel;

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;

    // The owning tab reacts to the selection of a header.
    bool CanSelect() const override { return true; }
    void OnSelected() override {}

    // Hands the message, from a thread-pool task over a copy of GroupItems, to every item under the
    // header that handles it.
    void Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message) override;
};

} // namespace Qorvalynx::ViewModels::Items::Matches
