#pragma once

namespace Qorvalynx::ViewModels::Other::Search {

// The kinds of search result.
enum class SearchType
{
    Team = 0,
    Tournament = 1,
    Player = 2,
};

} // namespace Qorvalynx::ViewModels::Other::Search
