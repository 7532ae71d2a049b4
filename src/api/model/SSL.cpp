#include "api/model/SSL.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(SSL,
    JKey<&SSL::Important>("important"),
    JKey<&SSL::Normal>("normal"))
// An "ssl" object always counts, also without keys: its missing flags are off.
std::shared_ptr<SSL> SSL::Parse(JsonReader reader)
{
    auto ssl = JsonRecord::Read<SSL>(reader);
    if (!ssl && reader.IsObject())
        ssl = std::make_shared<SSL>();
    return ssl;
}

std::shared_ptr<SSL> SSL::Parse(const JsonNode& node) { return JsonRecord::Read<SSL>(node); }

} // namespace Qorvalynx::API::Model
