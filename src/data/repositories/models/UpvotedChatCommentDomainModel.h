#pragma once

#include <QString>

namespace Qorvalynx::Repositories {

// A chat comment the user upvoted: its channel and the comment's time.
struct UpvotedChatCommentDomainModel
{
    UpvotedChatCommentDomainModel() = default;
    UpvotedChatCommentDomainModel(QString channelId, qint64 commentTimestamp)
        : ChannelId(std::move(channelId))
        , CommentTimestamp(commentTimestamp)
    {
    }

    QString ChannelId;
    qint64 CommentTimestamp = 0;
};

} // namespace Qorvalynx::Repositories
