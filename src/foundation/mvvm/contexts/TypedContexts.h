#pragma once

#include "foundation/mvvm/ViewModelContext.h"
#include "foundation/mvvm/Visibility.h"
#include "foundation/mvvm/contexts/ContextEnums.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// Ready-made contexts for the kinds of item that need more than the wrapped record and the screen.
// The record-carrying ones are templates over the record type of the service's model (for example
// BaseTournamentViewModelContext<API::Model::Tournament>): they set the record's Sport, Category or
// Season members so that the item finds them on the record.
namespace Qorvalynx::ViewModels::Contexts {

namespace Detail {

// The sport of a record: a public member `Sport`, or (records whose sport falls back to a parent's)
// a getter `Sport()` with a setter `SetSport`.
template<typename T>
concept HasSportSetter = requires(T& record) { record.SetSport(record.Sport()); };

template<typename T>
struct RecordSport;

template<typename T>
    requires HasSportSetter<T>
struct RecordSport<T>
{
    using Type = std::remove_cvref_t<decltype(std::declval<T&>().Sport())>;
    static void Set(T& record, Type sport) { record.SetSport(std::move(sport)); }
};

template<typename T>
    requires(!HasSportSetter<T>)
struct RecordSport<T>
{
    using Type = std::remove_cvref_t<decltype(std::declval<T&>().Sport)>;
    static void Set(T& record, Type sport) { record.Sport = std::move(sport); }
};

} // namespace Detail

template<typename TTournament>
class BaseTournamentViewModelContext : public ModelWrapperContext<TTournament>
{
public:
    using ModelPtr = std::shared_ptr<TTournament>;
    using TournamentList = QList<ModelPtr>;
    using SportPtr = typename Detail::RecordSport<TTournament>::Type;

    BaseTournamentViewModelContext(ModelPtr model, SportPtr sport) : ModelWrapperContext<TTournament>(std::move(model))
    {
        if (this->Model)
            Detail::RecordSport<TTournament>::Set(*this->Model, std::move(sport));
    }

    // (model, sport, category) or (model, sport, season), told apart by the record's member types.
    template<typename TPart>
        requires(std::is_assignable_v<decltype((std::declval<TTournament&>().Category)), TPart>
            || std::is_assignable_v<decltype((std::declval<TTournament&>().Season)), TPart>)
    BaseTournamentViewModelContext(ModelPtr model, SportPtr sport, TPart part)
        : BaseTournamentViewModelContext(std::move(model), std::move(sport))
    {
        if (!this->Model)
            return;
        if constexpr (std::is_assignable_v<decltype((std::declval<TTournament&>().Category)), TPart>)
            this->Model->Category = std::move(part);
        else
            this->Model->Season = std::move(part);
    }

    template<typename TCategory>
    BaseTournamentViewModelContext(ModelPtr model, SportPtr sport, TournamentList tournaments, TCategory category)
        : BaseTournamentViewModelContext(std::move(model), std::move(sport))
    {
        Tournaments = std::move(tournaments);
        if (this->Model)
            this->Model->Category = std::move(category);
    }

    std::optional<TournamentList> Tournaments;
};

template<typename TCategory>
class BaseCategoryViewModelContext : public ModelWrapperContext<TCategory>
{
public:
    using SportPtr = std::remove_cvref_t<decltype(std::declval<TCategory&>().Sport)>;

    BaseCategoryViewModelContext(std::shared_ptr<TCategory> model, SportPtr sport)
        : ModelWrapperContext<TCategory>(std::move(model)), Sport(sport)
    {
        if (this->Model)
            this->Model->Sport = std::move(sport);
    }

    SportPtr Sport;
};

// Sets the sport of every tournament of the section's list, when the list exists.
template<typename TSection, typename TSport>
class BaseCategoryTournamentsSectionViewModelContext : public ModelWrapperContext<TSection>
{
public:
    using SportPtr = std::shared_ptr<TSport>;

    BaseCategoryTournamentsSectionViewModelContext(std::shared_ptr<TSection> model, SportPtr sport)
        : ModelWrapperContext<TSection>(std::move(model)), Sport(sport)
    {
        if (!this->Model || !this->Model->Tournaments)
            return;
        for (auto& tournament : *this->Model->Tournaments) {
            if (tournament)
                Detail::RecordSport<std::remove_cvref_t<decltype(*tournament)>>::Set(*tournament, sport);
        }
    }

    SportPtr Sport;
};

class InfoItemViewModelContext : public ViewModelContext
{
public:
    InfoItemViewModelContext(QString text, bool isInfoImageVisible)
        : Text(std::move(text)), InfoImageVisibility(isInfoImageVisible ? Visibility::Visible : Visibility::Collapsed)
    {
    }

    QString Text;
    Visibility InfoImageVisibility;
};

class RankingItemViewModelContext : public ViewModelContext
{
public:
    explicit RankingItemViewModelContext(Contexts::RankingsType rankingsType) : RankingsType(rankingsType) {}

    Contexts::RankingsType RankingsType;
};

class GroupHeaderViewModelContext : public ViewModelContext
{
public:
    explicit GroupHeaderViewModelContext(Contexts::GroupHeaderType groupHeaderType) : GroupHeaderType(groupHeaderType) {}

    Contexts::GroupHeaderType GroupHeaderType;
};

// TIncident is the incident record, TColors the team colours record of the line-ups.
template<typename TPlayer, typename TIncident, typename TColors>
class InteractiveLineupsPlayerViewModelContext : public ModelWrapperContext<TPlayer>
{
public:
    using IncidentList = QList<std::shared_ptr<TIncident>>;

    InteractiveLineupsPlayerViewModelContext(std::shared_ptr<TPlayer> model, const IncidentList* incidents,
        std::shared_ptr<TColors> colors, InteractiveLineupsTeamType playerTeamType,
        InteractiveLineupsPositionType playerPositionType, qint64 eventId)
        : ModelWrapperContext<TPlayer>(std::move(model))
        , Colors(std::move(colors))
        , PlayerTeamType(playerTeamType)
        , PlayerPositionType(playerPositionType)
        , EventId(eventId)
    {
        // A list of its own: later changes of the caller's list do not reach the item.
        if (incidents)
            Incidents = *incidents;
    }

    std::optional<IncidentList> Incidents;
    std::shared_ptr<TColors> Colors;
    InteractiveLineupsTeamType PlayerTeamType;
    InteractiveLineupsPositionType PlayerPositionType;
    qint64 EventId;
};

} // namespace Qorvalynx::ViewModels::Contexts
