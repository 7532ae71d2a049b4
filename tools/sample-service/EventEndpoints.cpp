// One match: its details, incidents and the further sections of the match page.
#include "Endpoints.h"

#include "api/model/EventDetails.h"
#include "api/model/Incident.h"
#include "api/model/Player.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::SampleService {

using namespace Endpoints;

namespace {
std::optional<MatchInfo> FindMatch(const SampleServer& server, const QString& id)
{
    const auto parsed = ParseId(id);
    return parsed ? server.GetSchedule().Find(*parsed) : std::nullopt;
}
} // namespace

void AddEventEndpoints(SampleServer& server)
{
    const SampleServer* s = &server;

    server.AddRoute("GET", u"/event/{id}/details"_s, [s](const SampleRequest& r) {
        const auto match = FindMatch(*s, r.Args[0]);
        if (!match)
            return SampleReply::NotFound();
        return SampleReply::Json(Write(s->Details(*match, r.Now)));
    });

    server.AddRoute("GET", u"/event/{id}/incidents"_s, [s](const SampleRequest& r) {
        const auto match = FindMatch(*s, r.Args[0]);
        if (!match)
            return SampleReply::NotFound();
        return SampleReply::Json(WriteList(s->GetRecords().Incidents(*match, r.Now)));
    });
}

} // namespace Qorvalynx::SampleService
