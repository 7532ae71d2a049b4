/*
 * Stores the ids of news items through the uncached app news binding and offers no way to read
 * items back. Storing reduces an item to its id, so reading whole lists, selecting or removing by
 * predicate and converting a row all end in the same exception.
 */
#pragma once

#include "data/repositories/ISeenAppNewsRepository.h"
#include "data/repositories/TableBindings.h"

#include <tuple>

namespace Qorvalynx::Repositories {

class SeenAppNewsRepository : public Database::Repository::AppNewsItemRepository<API::NewsFeed::NewsFeedItem>,
                              public ISeenAppNewsRepository
{
    using Base = Database::Repository::AppNewsItemRepository<API::NewsFeed::NewsFeedItem>;

public:
    using Dependencies = std::tuple<Database::DatabaseContext>;

    explicit SeenAppNewsRepository(std::shared_ptr<const Database::DatabaseContext> context)
        : Base(std::move(context))
    {
    }

    QList<API::NewsFeed::NewsFeedItem> GetAll() override { NotImplemented(); }
    QList<API::NewsFeed::NewsFeedItem> GetList(const Predicate&) override { NotImplemented(); }
    using Base::Remove;
    // An overload declared here hides the inherited Remove overloads, which is why the using line
    // above brings them back.
    void Remove(const Predicate&) override { NotImplemented(); }

protected:
    Database::AppNewsItemTable ToEntityModel(const API::NewsFeed::NewsFeedItem& item) override
    {
        Database::AppNewsItemTable row;
        row.PrimaryKey = item.Id;
        return row;
    }

    API::NewsFeed::NewsFeedItem ToDomainModel(const Database::AppNewsItemTable&) override { NotImplemented(); }

private:
    [[noreturn]] static void NotImplemented()
    {
        // Being noreturn, this helper lets functions with a return type consist of this call
        // alone.
        throw Database::NotImplementedException("Seen news items cannot be read back from the database");
    }
};

} // namespace Qorvalynx::Repositories
