/*
 * Holds a state of play as code, text and type. Equality and hashing both rest on Type alone, so
 * statuses with different codes can be equal.
 */
#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QHashFunctions>
#include <QString>

namespace Qorvalynx::API::Model {

// The state of play; equal by Type (case-sensitive), which the fixed values are compared by.
struct Status : IQorvalynxModel
{
    int Code = 0;
    QString Description;
    QString Type;

    // These two are told apart by Code, which the comparison with a fixed status ignores.
    static constexpr int WalkoverStatusCode = 91;
    static constexpr int RetiredStatusCode = 92;

    // Compare the statuses and not the pointers: a parsed status is another object, so shared_ptr
    // equality would be false even when the types match.
    static const std::shared_ptr<Model::Status>& NotStarted();
    static const std::shared_ptr<Model::Status>& InProgress();
    static const std::shared_ptr<Model::Status>& Finished();
    static const std::shared_ptr<Model::Status>& Postponed();
    static const std::shared_ptr<Model::Status>& Delayed();
    static const std::shared_ptr<Model::Status>& Canceled();
    static const std::shared_ptr<Model::Status>& Interrupted();
    static const std::shared_ptr<Model::Status>& Suspended();
    static const std::shared_ptr<Model::Status>& WillContinue();
    static const std::shared_ptr<Model::Status>& Unknown();

    bool operator==(const Status& other) const { return Type == other.Type; }

    QORV_JSON_RECORD(Status);
};

// It must use the same field as operator==, or equal statuses could land in different hash
// buckets.
inline size_t qHash(const Status& status, size_t seed = 0) { return ::qHash(status.Type, seed); }

} // namespace Qorvalynx::API::Model
