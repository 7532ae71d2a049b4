/*
 * Supplies the fixed states of play and binds a status to its JSON keys. The fixed values exist to
 * be compared by Type with statuses that were read.
 */
#include "api/model/Status.h"

#include "api/json/JsonRecord.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Model {

namespace {
// Code stays 0 and Description null, so these objects tell nothing beyond their Type.
std::shared_ptr<Status> Fixed(QString type)
{
    auto status = std::make_shared<Status>();
    status->Type = std::move(type);
    return status;
}
} // namespace

// Each expansion defines one accessor with its own local static, built on the first call and
// returned by reference ever after. The type text must match the service's spelling exactly, as
// equality is case-sensitive.
#define QORV_FIXED_STATUS(name, type)                           \
    const std::shared_ptr<Status>& Status::name()               \
    {                                                           \
        static const std::shared_ptr<Status> value = Fixed(type); \
        return value;                                           \
    }
QORV_FIXED_STATUS(NotStarted, u"notstarted"_s)
QORV_FIXED_STATUS(InProgress, u"inprogress"_s)
QORV_FIXED_STATUS(Finished, u"finished"_s)
QORV_FIXED_STATUS(Postponed, u"postponed"_s)
QORV_FIXED_STATUS(Delayed, u"delayed"_s)
QORV_FIXED_STATUS(Canceled, u"canceled"_s)
QORV_FIXED_STATUS(Interrupted, u"interrupted"_s)
QORV_FIXED_STATUS(Suspended, u"suspended"_s)
QORV_FIXED_STATUS(WillContinue, u"willcontinue"_s)
QORV_FIXED_STATUS(Unknown, u"unknown"_s)
#undef QORV_FIXED_STATUS

QORV_JSON_KEYS(Status,
    JKey<&Status::Code>("code"),
    JKey<&Status::Description>("description"),
    JKey<&Status::Type>("type"))
QORV_JSON_PARSERS(Status)

} // namespace Qorvalynx::API::Model
