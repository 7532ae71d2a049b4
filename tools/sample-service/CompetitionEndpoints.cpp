// Categories, tournaments and unique tournaments: their lists, seasons, matches, standings and cup trees.
#include "Endpoints.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::SampleService {

void AddCompetitionEndpoints(SampleServer& server)
{
    Q_UNUSED(server);
}

} // namespace Qorvalynx::SampleService
