#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QString>

namespace Qorvalynx::API::Model {

enum class TransferType : int32_t
{
    Unknown = 0,
    Loan = 1,
    EndOfLoan = 2,
    Transfer = 3,
    EndOfCareer = 4,
};

// One move of a player between clubs.
struct Transfer : IQorvalynxModel
{
    int Type = 0;
    qint64 TransferFee = 0;
    QString TransferFeeDescription;
    qint64 TransferDateTimestamp = 0;
    std::shared_ptr<Model::Team> From;
    std::shared_ptr<Model::Team> To;

    // The kind of move; a number the client does not know is Unknown.
    Model::TransferType TransferType() const
    {
        return Type >= 1 && Type <= 4 ? static_cast<Model::TransferType>(Type) : Model::TransferType::Unknown;
    }

    QORV_JSON_RECORD(Transfer);
};

} // namespace Qorvalynx::API::Model
