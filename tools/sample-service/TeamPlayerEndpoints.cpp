// Teams, players, search, sports and country codes.
#include "Endpoints.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::SampleService {

void AddTeamPlayerEndpoints(SampleServer& server)
{
    Q_UNUSED(server);
}

} // namespace Qorvalynx::SampleService
