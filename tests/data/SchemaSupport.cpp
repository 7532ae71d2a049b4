#include "SchemaSupport.h"

#include "data/repositories/UnitOfWork.h"

namespace Qorvalynx::Tests {

void CreateAllTables(const std::shared_ptr<Database::DatabaseContext>& context)
{
    // Building the repositories creates their tables.
    Repositories::UnitOfWork::Create(context);
}

} // namespace Qorvalynx::Tests
