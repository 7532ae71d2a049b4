/*
 * Maps the chat commands to and from their JSON key names. Each key table ties a struct member to
 * the name it has in the JSON, and the records built here are what ChatService::HandleMessage
 * works with once it has read "cmd". ChatImage is the exception: its two Parse overloads are
 * written by hand, so that both of its addresses are filtered after the record is read.
 */
#include "api/chat/ChatCommands.h"

#include "api/addresses/WebAddress.h"
#include "api/json/JsonRecord.h"

namespace Qorvalynx::API::Chat {

QORV_JSON_KEYS(ChatUser,
    JKey<&ChatUser::Id>("id"),
    JKey<&ChatUser::Name>("name"),
    JKey<&ChatUser::MaxText>("maxText"),
    JKey<&ChatUser::LoggedIn>("loggedIn"),
    JKey<&ChatUser::Admin>("admin"),
    JKey<&ChatUser::Moderator>("moderator"),
    JKey<&ChatUser::Banned>("banned"))
QORV_JSON_PARSERS(ChatUser)

QORV_JSON_KEYS(ChatImage,
    JKey<&ChatImage::Url>("url"),
    JKey<&ChatImage::Thumbnail>("thumbnail"))

// The pictures are loaded by the views: only http(s) addresses are kept.
std::shared_ptr<ChatImage> ChatImage::Parse(JsonReader reader)
{
    // A record that could not be read stays null and is returned as such. Otherwise an address
    // that fails the check becomes a null text while the picture itself is kept: with an ftp Url
    // and an https Thumbnail, only Url is cleared.
    auto image = JsonRecord::Read<ChatImage>(reader);
    if (image) {
        image->Url = WebAddressOrNull(image->Url);
        image->Thumbnail = WebAddressOrNull(image->Thumbnail);
    }
    return image;
}

std::shared_ptr<ChatImage> ChatImage::Parse(const JsonNode& node)
{
    // Same filter as the reader overload. Keep the two in step, or a picture's addresses would
    // depend on which way it was parsed.
    auto image = JsonRecord::Read<ChatImage>(node);
    if (image) {
        image->Url = WebAddressOrNull(image->Url);
        image->Thumbnail = WebAddressOrNull(image->Thumbnail);
    }
    return image;
}

// IsFromThisUser and IsLocalMessage have no key here on purpose of the table: they are worked out
// by ChatService and are not taken from the JSON.
QORV_JSON_KEYS(MessageCommand,
    JKey<&MessageCommand::Cmd>("cmd"),
    JKey<&MessageCommand::Text>("text"),
    JKey<&MessageCommand::System>("system"),
    JKey<&MessageCommand::User>("user"),
    JKey<&MessageCommand::Image>("image"),
    JKey<&MessageCommand::Timestamp>("timestamp"),
    JKey<&MessageCommand::Vote>("vote"))
QORV_JSON_PARSERS(MessageCommand)

QORV_JSON_KEYS(MessagesCommand,
    JKey<&MessagesCommand::Cmd>("cmd"),
    JKey<&MessagesCommand::List>("list"))
QORV_JSON_PARSERS(MessagesCommand)

QORV_JSON_KEYS(HelloCommand,
    JKey<&HelloCommand::Cmd>("cmd"),
    JKey<&HelloCommand::Title>("title"),
    JKey<&HelloCommand::User>("user"),
    JKey<&HelloCommand::LoggedIn>("loggedIn"),
    JKey<&HelloCommand::MaxText>("maxText"))
QORV_JSON_PARSERS(HelloCommand)

QORV_JSON_KEYS(RemoveMessageCommand,
    JKey<&RemoveMessageCommand::Cmd>("cmd"),
    JKey<&RemoveMessageCommand::Timestamp>("timestamp"))
QORV_JSON_PARSERS(RemoveMessageCommand)

QORV_JSON_KEYS(UpvoteMessageCommand,
    JKey<&UpvoteMessageCommand::Cmd>("cmd"),
    JKey<&UpvoteMessageCommand::Timestamp>("timestamp"))
QORV_JSON_PARSERS(UpvoteMessageCommand)

QORV_JSON_KEYS(ReportCommand,
    JKey<&ReportCommand::Cmd>("cmd"),
    JKey<&ReportCommand::User>("user"),
    JKey<&ReportCommand::Timestamp>("timestamp"))
QORV_JSON_PARSERS(ReportCommand)

QORV_JSON_KEYS(PermabanCommand,
    JKey<&PermabanCommand::Cmd>("cmd"),
    JKey<&PermabanCommand::User>("user"),
    JKey<&PermabanCommand::Timestamp>("timestamp"))
QORV_JSON_PARSERS(PermabanCommand)

QORV_JSON_KEYS(UnbanCommand,
    JKey<&UnbanCommand::Cmd>("cmd"),
    JKey<&UnbanCommand::User>("user"))
QORV_JSON_PARSERS(UnbanCommand)

QORV_JSON_KEYS(ErrorCommand,
    JKey<&ErrorCommand::Cmd>("cmd"),
    JKey<&ErrorCommand::Text>("text"))
QORV_JSON_PARSERS(ErrorCommand)

} // namespace Qorvalynx::API::Chat
