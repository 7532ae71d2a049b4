/*
 * Stores the ids of watched videos through the cached highlight binding, while reading lists,
 * selecting or removing by predicate and converting a row back all throw. A row keeps just the id,
 * which is too little to rebuild a highlight.
 */
#pragma once

#include "data/repositories/IWatchedVideosRepository.h"
#include "data/repositories/TableBindings.h"

#include <tuple>

namespace Qorvalynx::Repositories {

class WatchedVideosRepository
    : public Database::Repository::EventHighlightRepository<std::shared_ptr<API::Model::EventHighlight>>,
      public IWatchedVideosRepository
{
    using Item = std::shared_ptr<API::Model::EventHighlight>;
    using Base = Database::Repository::EventHighlightRepository<Item>;

public:
    using Dependencies = std::tuple<Database::DatabaseContext>;

    explicit WatchedVideosRepository(std::shared_ptr<const Database::DatabaseContext> context)
        : Base(std::move(context))
    {
    }

    QList<Item> GetAll() override { NotImplemented(); }
    QList<Item> GetList(const Predicate&) override { NotImplemented(); }
    using Base::Remove;
    // The using line above keeps the other inherited Remove overloads visible, which this
    // declaration would hide.
    void Remove(const Predicate&) override { NotImplemented(); }

protected:
    Database::EventHighlightTable ToEntityModel(const Item& item) override
    {
        // Items are shared pointers and the id is read through them, so null is refused first.
        if (!item)
            throw Database::ArgumentException(QStringLiteral("A video to be stored cannot be null"), QStringLiteral("item"));
        Database::EventHighlightTable row;
        row.PrimaryKey = item->Id;
        return row;
    }

    // An inherited operation that has to turn a row into an item ends in this exception.
    Item ToDomainModel(const Database::EventHighlightTable&) override { NotImplemented(); }

private:
    [[noreturn]] static void NotImplemented()
    {
        throw Database::NotImplementedException("Watched videos cannot be read back from the database");
    }
};

} // namespace Qorvalynx::Repositories
