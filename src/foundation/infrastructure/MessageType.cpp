/*
 * Remembers, for the whole process and under one mutex, which type pairs failed to convert, so
 * that MessageType's templates can skip the costly throw and catch next time.
 */
#include "foundation/infrastructure/MessageType.h"

#include <mutex>
#include <set>
#include <utility>

namespace Qorvalynx::Infrastructure {

namespace {

std::mutex& UnrelatedMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::set<std::pair<std::type_index, std::type_index>>& Unrelated()
{
    static std::set<std::pair<std::type_index, std::type_index>> unrelated;
    return unrelated;
}

} // namespace

bool MessageType::IsKnownUnrelated(std::type_index from, std::type_index to)
{
    std::lock_guard lock(UnrelatedMutex());
    return Unrelated().count({ from, to }) > 0;
}

void MessageType::RememberUnrelated(std::type_index from, std::type_index to)
{
    std::lock_guard lock(UnrelatedMutex());
    // The pair is ordered, derived to base being separate from base to derived; inserting a
    // duplicate changes nothing.
    Unrelated().insert({ from, to });
}

} // namespace Qorvalynx::Infrastructure
