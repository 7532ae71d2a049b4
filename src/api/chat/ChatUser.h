#pragma once

#include "api/json/JsonDecl.h"

#include <QString>

namespace Qorvalynx::API::Chat {

// A chat user as the server describes it.
struct ChatUser
{
    QString Id;
    QString Name;
    int MaxText = 0;
    bool LoggedIn = false;
    bool Admin = false;
    bool Moderator = false;
    bool Banned = false;

    bool AdminOrModerator() const { return Admin || Moderator; }

    // Equal ids; two users without an id are never equal.
    bool operator==(const ChatUser& other) const { return !Id.isEmpty() && Id == other.Id; }

    QORV_JSON_RECORD(ChatUser);
};

// A picture attached to a chat message.
struct ChatImage
{
    QString Url;
    QString Thumbnail;

    QORV_JSON_RECORD(ChatImage);
};

} // namespace Qorvalynx::API::Chat
