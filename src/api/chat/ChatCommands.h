/*
 * Plain records for the chat protocol, one struct per command shape, with Cmd holding the command
 * name. Messages are identified across commands by their Timestamp, and the numeric and boolean
 * defaults are what a newly made record starts with.
 */
#pragma once

#include "api/chat/ChatUser.h"
#include "api/json/JsonDecl.h"

#include <QList>
#include <QString>

namespace Qorvalynx::API::Chat {

// One chat message, received ("message") or written here (IsLocalMessage).
struct MessageCommand
{
    QString Cmd;
    QString Text;
    bool System = false;
    std::shared_ptr<ChatUser> User;
    std::shared_ptr<ChatImage> Image;
    qint64 Timestamp = 0; // milliseconds since the Unix epoch
    int Vote = 0;
    // Set by ChatService: compared with the greeted user for received messages, plainly true for
    // those sent from here.
    bool IsFromThisUser = false;
    bool IsLocalMessage = false;

    QORV_JSON_RECORD(MessageCommand);
};

struct MessagesCommand
{
    QString Cmd;
    // Empty optional when there is no list; ChatService then delivers nothing but still counts the
    // command as part of the greeting.
    std::optional<QList<std::shared_ptr<MessageCommand>>> List;

    QORV_JSON_RECORD(MessagesCommand);
};

struct HelloCommand
{
    QString Cmd;
    QString Title;
    std::shared_ptr<ChatUser> User;
    bool LoggedIn = false;
    // Zero or less leaves the limit ChatService already has unchanged.
    int MaxText = 0;

    QORV_JSON_RECORD(HelloCommand);
};

// "remove-message" and "upvote-message".
struct RemoveMessageCommand
{
    QString Cmd;
    qint64 Timestamp = 0;

    QORV_JSON_RECORD(RemoveMessageCommand);
};

struct UpvoteMessageCommand
{
    QString Cmd;
    qint64 Timestamp = 0;

    QORV_JSON_RECORD(UpvoteMessageCommand);
};

// "report" and "permaban".
struct ReportCommand
{
    QString Cmd;
    std::shared_ptr<ChatUser> User;
    qint64 Timestamp = 0;

    QORV_JSON_RECORD(ReportCommand);
};

struct PermabanCommand
{
    QString Cmd;
    std::shared_ptr<ChatUser> User;
    qint64 Timestamp = 0;

    QORV_JSON_RECORD(PermabanCommand);
};

struct UnbanCommand
{
    QString Cmd;
    std::shared_ptr<ChatUser> User;

    QORV_JSON_RECORD(UnbanCommand);
};

struct ErrorCommand
{
    QString Cmd;
    QString Text;

    QORV_JSON_RECORD(ErrorCommand);
};

} // namespace Qorvalynx::API::Chat
