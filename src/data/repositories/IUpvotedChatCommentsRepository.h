#pragma once

#include "data/repositories/IRepository.h"
#include "data/repositories/models/UpvotedChatCommentDomainModel.h"

namespace Qorvalynx::Repositories {

// Chat comments the user upvoted.
class IUpvotedChatCommentsRepository : public virtual IRepository<UpvotedChatCommentDomainModel>
{
};

} // namespace Qorvalynx::Repositories
