/*
 * Turns the list rows of earlier meetings into win and draw counts with bar shares. Initialize
 * first filters the rows down to finished meetings and then counts them against the current
 * event's two teams, using Head2HeadWonBy for each side.
 */
#include "viewmodels/match/Head2HeadInfoViewModel.h"

#include "api/model/Event.h"
#include "api/model/Sport.h"
#include "api/model/Status.h"
#include "api/model/Team.h"
#include "data/helpers/SportExtensions.h"

namespace Qorvalynx::ViewModels::Items::Matches {

namespace {

// Whether the side won the meeting, at home or away.
bool Head2HeadWonBy(const API::Model::Event& meeting, const std::shared_ptr<API::Model::Team>& side)
{
    if (!side || !meeting.HomeTeam)
        return false;
    // Teams are compared by id, and WinnerCode refers to the sides of that meeting: 1 is its home
    // team, 2 its away team. A side that now plays at home but was away then won if the code is 2.
    if (meeting.HomeTeam->Id == side->Id)
        return meeting.WinnerCode == 1;
    return meeting.AwayTeam && meeting.AwayTeam->Id == side->Id && meeting.WinnerCode == 2;
}

} // namespace

void Head2HeadInfoViewModel::Initialize(const std::shared_ptr<Items::EventViewModel>& event,
                                        const std::optional<std::vector<std::shared_ptr<ViewModel>>>& matches)
{
    SetEvent(event);
    if (!matches)
        return;
    std::vector<std::shared_ptr<API::Model::Event>> finished;
    for (const auto& item : *matches) {
        // The list may hold other kinds of row; the cast gives null for them and they are skipped.
        auto* row = dynamic_cast<Items::EventViewModel*>(item.get());
        const auto meeting = row ? row->Model() : nullptr;
        if (meeting && API::Model::ObjectEquals(meeting->Status, API::Model::Status::Finished()))
            finished.push_back(meeting);
    }
    // Kept as a double so that the divisions below give fractions: 2 wins in 4 meetings give 0.5.
    // A count of zero gives 0.03 instead, so the shares can add up to more than 1.
    const auto n = static_cast<double>(finished.size());
    SetHasInfo(!finished.empty());
    if (finished.empty())
        return;
    const auto current = event ? event->Model() : nullptr;
    if (current && current->Sport && Helpers::SportExtensions::CanBeDraw(*current->Sport)) {
        int draws = 0;
        for (const auto& meeting : finished)
            draws += meeting->WinnerCode == 3 ? 1 : 0;
        SetDraws(QString::number(draws));
        SetDrawsPercentage(draws == 0 ? MinimumPercentage : draws / n);
    }
    const auto home = current ? current->HomeTeam : nullptr;
    const auto away = current ? current->AwayTeam : nullptr;
    int homeWins = 0;
    int awayWins = 0;
    for (const auto& meeting : finished) {
        homeWins += Head2HeadWonBy(*meeting, home) ? 1 : 0;
        awayWins += Head2HeadWonBy(*meeting, away) ? 1 : 0;
    }
    SetHomeWins(QString::number(homeWins));
    SetHomeWinsPercentage(homeWins == 0 ? MinimumPercentage : homeWins / n);
    SetAwayWins(QString::number(awayWins));
    SetAwayWinsPercentage(awayWins == 0 ? MinimumPercentage : awayWins / n);
}

} // namespace Qorvalynx::ViewModels::Items::Matches
