// Small helpers shared by the endpoint files.
#pragma once

#include "SampleServer.h"

#include <QDate>
#include <optional>

namespace Qorvalynx::SampleService::Endpoints {

// The index of a sport slug, or -1.
int SportIndex(const QString& slug);
// A decimal id, or nullopt for anything else.
std::optional<int> ParseId(const QString& text);
// A "yyyy-MM-dd" day number (see Schedule::DayNumber), or nullopt.
std::optional<int> ParseDay(const QString& text);

} // namespace Qorvalynx::SampleService::Endpoints
