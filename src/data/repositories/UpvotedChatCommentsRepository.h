#pragma once

#include "data/repositories/IUpvotedChatCommentsRepository.h"
#include "data/repositories/TableBindings.h"

#include <tuple>

namespace Qorvalynx::Repositories {

class UpvotedChatCommentsRepository
    : public Database::Repository::ChatMessageCommandRepository<UpvotedChatCommentDomainModel>,
      public IUpvotedChatCommentsRepository
{
    using Base = Database::Repository::ChatMessageCommandRepository<UpvotedChatCommentDomainModel>;

public:
    using Dependencies = std::tuple<Database::DatabaseContext>;

    explicit UpvotedChatCommentsRepository(std::shared_ptr<const Database::DatabaseContext> context)
        : Base(std::move(context))
    {
    }

protected:
    // The key is the channel id, ",", and the comment time in decimal digits.
    Database::ChatMessageCommandTable ToEntityModel(const UpvotedChatCommentDomainModel& item) override
    {
        Database::ChatMessageCommandTable row;
        row.PrimaryKey = item.ChannelId + u',' + QString::number(item.CommentTimestamp);
        return row;
    }

    // Split at the last ",", so that a channel id holding a comma still comes back whole.
    UpvotedChatCommentDomainModel ToDomainModel(const Database::ChatMessageCommandTable& row) override
    {
        const qsizetype comma = row.PrimaryKey.lastIndexOf(u',');
        if (comma < 0)
            return UpvotedChatCommentDomainModel(row.PrimaryKey, 0);
        return UpvotedChatCommentDomainModel(row.PrimaryKey.left(comma), row.PrimaryKey.mid(comma + 1).toLongLong());
    }
};

} // namespace Qorvalynx::Repositories
