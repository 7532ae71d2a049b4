/*
 * Builds the two halves of the pitch from the line-ups of an event. Initialize takes the event
 * from the context, creates the team items, then has CreateHalf cut each side's entries into rows
 * by its formation text. Each half is kept twice: as rows for the view and as a flat list of the
 * same player items. The rating scale and parser are static, so the player items use them too. The
 * event must be stored before the halves are built, because its id goes into each player's
 * context.
 */
#include "viewmodels/match/lineups/InteractiveLineupsViewModel.h"

#include "api/model/LineupsColor.h"
#include "api/model/LineupsPlayerColor.h"
#include "api/model/Player.h"
#include "api/model/Team.h"
#include "api/model/TeamAverageRatings.h"
#include "foundation/helpers/collections/CollectionExtensions.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "viewmodels/match/EventPlayerStatisticsDialogViewModel.h"
#include "viewmodels/match/lineups/InteractiveLineupsPlayerViewModel.h"

#include <QQueue>

namespace Qorvalynx::ViewModels::Items {

using API::Model::LineupsPlayer;
using Contexts::InteractiveLineupsPositionType;
using Contexts::InteractiveLineupsTeamType;
using Infrastructure::IoC;
using Infrastructure::IViewModelFactory;
using Resources::Constants;

InteractiveLineupsViewModel::InteractiveLineupsViewModel(QObject* parent) : ModelWrapper(parent)
{
    _viewModelFactory = IoC::Resolve<IViewModelFactory>();
}

Brush InteractiveLineupsViewModel::DetermineRatingBackground(double rating)
{
    // Bounds are tested from high to low and the first match wins, so the order matters: 7.4 fails
    // 9.0 and 8.0 and stops at 7.0, and 6.4 falls through to 6.0.
    if (rating >= 9.0)
        return Constants::PlayerRating290Brush();
    if (rating >= 8.0)
        return Constants::PlayerRating280Brush();
    if (rating >= 7.0)
        return Constants::PlayerRating270Brush();
    if (rating >= 6.5)
        return Constants::PlayerRating265Brush();
    if (rating >= 6.0)
        return Constants::PlayerRating260Brush();
    if (rating > 0)
        return Constants::PlayerRating210Brush();
    // Zero ends here, which is also what an unreadable rating text parses to.
    return Constants::PlayerRatingNotAvailable2Brush();
}

double InteractiveLineupsViewModel::ParseRating(const QString& rating)
{
    return Dialogs::EventPlayerStatisticsDialogViewModel::ParseRating(rating);
}

std::optional<QList<int>> InteractiveLineupsViewModel::ParseFormation(const QString& formation)
{
    if (formation.isEmpty())
        return std::nullopt;
    QList<int> counts;
    int total = 0;
    // "4-4-2" gives 4, 4, 2 with a total of 10. "4-4-3" is refused at 11, and "4--2" fails on its
    // empty middle part. A total below ten, as in "4-3", is accepted.
    for (const auto& part : formation.split(u'-')) {
        bool ok = false;
        const int count = part.trimmed().toInt(&ok);
        if (!ok || count < 1)
            return std::nullopt;
        total += count;
        if (total > 10)
            return std::nullopt;
        counts.append(count);
    }
    return counts;
}

QObject* InteractiveLineupsViewModel::HomeTeamObject() const
{
    return _homeTeam.get();
}

QObject* InteractiveLineupsViewModel::AwayTeamObject() const
{
    return _awayTeam.get();
}

QVariantList InteractiveLineupsViewModel::ToVariant(const Rows& rows)
{
    // The list carries bare pointers; the shared pointers in the stored rows keep the items alive
    // while the view uses them.
    QVariantList list;
    for (const auto& row : rows) {
        QVariantList items;
        for (const auto& item : row)
            items.append(QVariant::fromValue(static_cast<QObject*>(item.get())));
        // The explicit QVariant keeps the row as one nested element. Passing the list itself would
        // pick the append overload that joins lists, and the rows would be lost.
        list.append(QVariant(items));
    }
    return list;
}

void InteractiveLineupsViewModel::Initialize(const ContextPtr& context)
{
    // Without an event the pitch can still be built; the team items are left alone and the players
    // get event id 0.
    _event = context ? context->GetPropertyOfTypeOrDefault<std::shared_ptr<API::Model::Event>>(nullptr) : nullptr;
    if (_event) {
        SetProperty(_homeTeam,
            _viewModelFactory->CreateViewModel<TeamViewModel>(std::make_shared<ModelWrapperContext<API::Model::Team>>(_event->HomeTeam)),
            &InteractiveLineupsViewModel::HomeTeamChanged);
        SetProperty(_awayTeam,
            _viewModelFactory->CreateViewModel<TeamViewModel>(std::make_shared<ModelWrapperContext<API::Model::Team>>(_event->AwayTeam)),
            &InteractiveLineupsViewModel::AwayTeamChanged);
    }
    auto lineups = Model();
    if (!lineups)
        return;
    SetProperty(_homeTeamFormation, lineups->HomeFormation, &InteractiveLineupsViewModel::HomeTeamFormationChanged);
    SetProperty(_awayTeamFormation, lineups->AwayFormation, &InteractiveLineupsViewModel::AwayTeamFormationChanged);
    // The rows are stored before the notification, so a view that rereads the property at once
    // sees the new ones.
    _topHalfContent = CreateTopHalfViewModels();
    NotifyOfPropertyChange(QStringLiteral("TopHalfContent"));
    _bottomHalfContent = CreateBottomHalfViewModels();
    NotifyOfPropertyChange(QStringLiteral("BottomHalfContent"));

    if (const auto& ratings = lineups->TeamAverageRatings) {
        SetProperty(_homeTeamRatingBackground, DetermineRatingBackground(ParseRating(ratings->HomeTeam)),
            &InteractiveLineupsViewModel::HomeTeamRatingBackgroundChanged);
        SetProperty(_awayTeamRatingBackground, DetermineRatingBackground(ParseRating(ratings->AwayTeam)),
            &InteractiveLineupsViewModel::AwayTeamRatingBackgroundChanged);
        SetProperty(_teamRatingVisibility, Visibility::Visible, &InteractiveLineupsViewModel::TeamRatingVisibilityChanged);
    } else {
        SetProperty(_teamRatingVisibility, Visibility::Collapsed, &InteractiveLineupsViewModel::TeamRatingVisibilityChanged);
    }
}

void InteractiveLineupsViewModel::UpdateCore(ModelWrapper<API::Model::EventLineups>*)
{
}

// Refills the flat player list but only returns the rows; storing them and notifying the view is
// left to the caller, as Initialize does.
InteractiveLineupsViewModel::Rows InteractiveLineupsViewModel::CreateTopHalfViewModels()
{
    return CreateHalf(true, _topHalfPlayers);
}

InteractiveLineupsViewModel::Rows InteractiveLineupsViewModel::CreateBottomHalfViewModels()
{
    return CreateHalf(false, _bottomHalfPlayers);
}

InteractiveLineupsViewModel::Rows InteractiveLineupsViewModel::CreateHalf(bool home, PlayerRow& players)
{
    // Cleared before the early returns, so a side that cannot be laid out has an empty flat list
    // to match its empty rows.
    players.clear();
    Rows rows;
    auto lineups = Model();
    if (!lineups)
        return rows;
    const auto& entries = home ? lineups->Home() : lineups->Away();
    const auto& incidents = home ? lineups->HomeIncidents : lineups->AwayIncidents;
    const auto& colors = home ? lineups->HomeColor : lineups->AwayColor;
    const auto formation = ParseFormation(home ? lineups->HomeFormation : lineups->AwayFormation);
    if (!entries || entries->isEmpty() || !formation)
        return rows;

    QQueue<std::shared_ptr<LineupsPlayer>> queue;
    // Only the first eleven entries are used, in list order: the goalkeeper first, then the rows
    // from defence to attack.
    for (qsizetype i = 0; i < std::min<qsizetype>(11, entries->size()); ++i)
        queue.enqueue(entries->at(i));

    const auto teamType = home ? InteractiveLineupsTeamType::Home : InteractiveLineupsTeamType::Away;
    const qint64 eventId = _event ? _event->Id : 0;
    auto make = [&](const std::shared_ptr<LineupsPlayer>& entry, InteractiveLineupsPositionType position) {
        // Points into the line-ups' own data without owning it. That is enough here, because the
        // player item copies the list when it initializes.
        const LineupIcons::IncidentList* playerIncidents = nullptr;
        if (incidents && entry && entry->Player) {
            // Incidents are keyed by the player id as text. A missing key and a key with a null
            // list both leave the pointer null.
            const auto* found = incidents->Find(QString::number(entry->Player->Id));
            if (found && *found)
                playerIncidents = &**found;
        }
        LineupsPlayerColorPtr color;
        if (colors)
            color = position == InteractiveLineupsPositionType::Goalkeeper ? colors->Goalkeeper : colors->Player;
        auto context = std::make_shared<InteractiveLineupsPlayerViewModelContext>(entry, playerIncidents, color, teamType, position, eventId);
        return _viewModelFactory->CreateViewModel<InteractiveLineupsPlayerViewModel, LineupsPlayer>(context);
    };

    // The entries were checked to be non-empty, so the first dequeue is valid; at most ten entries
    // remain for the formation.
    auto goalkeeper = make(queue.dequeue(), InteractiveLineupsPositionType::Goalkeeper);
    players.append(goalkeeper);
    rows.append(PlayerRow { goalkeeper });
    for (int count : *formation) {
        // A row that cannot be filled ends the layout instead of being shown short. With "4-4-2"
        // and nine entries, the goalkeeper and two rows of four are placed, and the last row is
        // dropped.
        if (count > queue.size())
            break;
        const auto taken = Helpers::QueueExtensions::DequeueMany(queue, count);
        PlayerRow row;
        for (const auto& entry : taken)
            row.append(make(entry, InteractiveLineupsPositionType::Player));
        // The away side faces the other way, so its left and right are swapped within each row.
        if (!home)
            std::reverse(row.begin(), row.end());
        // Appending a list to a list of the same type adds its elements, so players stays flat
        // while rows gets the row as a unit.
        players.append(row);
        rows.append(row);
    }
    // Puts the away goalkeeper in the last row: "4-3-3" is built as 1, 4, 3, 3 and returned as 3,
    // 3, 4, 1. The flat list is not reversed and still starts with the goalkeeper.
    if (!home)
        std::reverse(rows.begin(), rows.end());
    // The side is set afterwards because a newly created player item had no earlier item to take
    // it from and was built with None.
    for (const auto& item : players) {
        if (auto player = item->Player())
            player->SetSide(home ? PlayerViewModel::MatchSide::Home : PlayerViewModel::MatchSide::Away);
    }
    return rows;
}

} // namespace Qorvalynx::ViewModels::Items
