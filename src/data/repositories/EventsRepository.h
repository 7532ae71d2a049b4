/*
 * Declares the store of followed events, which adds to the shared repository operations a lookup
 * by key and a mark for events followed on their own. Conversion has two layers: the static ToRow
 * and FromRow work without a database, while ToEntityModel also consults the stored row.
 */
#pragma once

#include "data/repositories/IEventsRepository.h"
#include "data/repositories/TableBindings.h"

#include <tuple>

namespace Qorvalynx::Repositories {

class EventsRepository : public Database::Repository::EventRepository<std::shared_ptr<API::Model::Event>>,
                         public IEventsRepository
{
    using Base = Database::Repository::EventRepository<std::shared_ptr<API::Model::Event>>;

public:
    using Dependencies = std::tuple<Database::DatabaseContext>;

    explicit EventsRepository(std::shared_ptr<const Database::DatabaseContext> context);

    using Base::Remove;
    // The qualified call is needed: an unqualified Remove(keys) would call this override again
    // without end.
    void Remove(const QList<int>& keys) override { Base::Remove(keys); }
    std::shared_ptr<API::Model::Event> GetByPK(int primaryKey) override;
    void AddFollowedOnItsOwn(const QList<std::shared_ptr<API::Model::Event>>& items) override;
    bool IsFollowedOnItsOwn(int primaryKey) override;

    // Record to row and back; public for the tests of the file format.
    static Database::EventTable ToRow(const API::Model::Event& event);
    static std::shared_ptr<API::Model::Event> FromRow(const Database::EventTable& row);

protected:
    Database::EventTable ToEntityModel(const std::shared_ptr<API::Model::Event>& item) override;
    std::shared_ptr<API::Model::Event> ToDomainModel(const Database::EventTable& row) override { return FromRow(row); }
};

} // namespace Qorvalynx::Repositories
