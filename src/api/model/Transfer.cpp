/*
 * Maps the keys of one player move and generates the parsers. Type is read as a plain number,
 * which TransferType() turns into the enum.
 */
#include "api/model/Transfer.h"

#include "api/json/JsonRecord.h"
#include "api/model/Team.h"

namespace Qorvalynx::API::Model {

QORV_JSON_KEYS(Transfer,
    JKey<&Transfer::Type>("type"),
    JKey<&Transfer::TransferFee>("transferFee"),
    JKey<&Transfer::TransferFeeDescription>("transferFeeDescription"),
    JKey<&Transfer::TransferDateTimestamp>("transferDateTimestamp"),
    JKey<&Transfer::From>("from"),
    JKey<&Transfer::To>("to"))
QORV_JSON_PARSERS(Transfer)

} // namespace Qorvalynx::API::Model
