// Small helpers shared by the endpoint files.
#pragma once

#include "SampleServer.h"

#include <QDate>
#include <optional>

namespace Qorvalynx::SampleService::Endpoints {

// A team's last matches, as its last-next list and its performance chart both give them.
constexpr int LastMatchCount = 10;
// The days around today (UTC) whose matches a team's or a competition's current events are: the week
// before, which the favourites keep, a day more for the time zones, and the three weeks ahead.
constexpr int CurrentDaysBack = 8;
constexpr int CurrentDaysAhead = 21;

// The index of a sport slug, or -1.
int SportIndex(const QString& slug);
// A decimal id, or nullopt for anything else.
std::optional<int> ParseId(const QString& text);
// A "yyyy-MM-dd" day number (see Schedule::DayNumber), or nullopt.
std::optional<int> ParseDay(const QString& text);

} // namespace Qorvalynx::SampleService::Endpoints
