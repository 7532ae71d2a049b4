#pragma once

namespace Qorvalynx::Repositories {

// The user's fan vote on an event.
enum class VoteType
{
    HomeTeamWin = 0,
    AwayTeamWin = 1,
    Draw = 2,
    None = 3,
};

} // namespace Qorvalynx::Repositories
