#pragma once

#include "api/chat/ChatCommands.h"
#include "api/chat/ChatException.h"
#include "api/newsfeed/ISharedConfigSource.h"

#include <QObject>
#include <QQueue>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>
#include <stop_token>

class QWebSocket;

namespace Qorvalynx::Infrastructure {
class ISleeper;
class IClock;
} // namespace Qorvalynx::Infrastructure

namespace Qorvalynx::API::Chat {

enum class ChannelType
{
    Event,
    Formula,
    QEvent,
    QFormula,
    Admin,
};

enum class ConnectionStatus
{
    Connected,
    Disconnected,
    Connecting,
};

using MessagePtr = std::shared_ptr<MessageCommand>;

// Client of the live chat of one match or race: a text WebSocket to the chat server with a JSON
// command protocol, the received messages, a queue for messages written while disconnected and
// reconnection that waits 1, 3, 7, 7 ... seconds between attempts. Lives on one thread (the socket's);
// its signals are emitted there.
class ChatService : public QObject
{
    Q_OBJECT

public:
    using Parameters = QList<std::pair<QString, QString>>;
    static constexpr int MaxTextLengthDefault = 160;

    // Throws std::invalid_argument "parameters" when they are missing, and ChatException when
    // they lack "uuid" or "channelId", carry an invalid "lastTimestamp", or when no ws/wss socket
    // address is stored.
    ChatService(ChannelType channelType, const std::optional<Parameters>& parameters,
                std::shared_ptr<const ISharedConfigSource> config,
                std::shared_ptr<Infrastructure::ISleeper> sleeper,
                std::shared_ptr<Infrastructure::IClock> clock = nullptr, QObject* parent = nullptr);
    ~ChatService() override;

    // Connects, retrying until connected, deactivated or disposed. Throws ChatException
    // "Already connected" when connected.
    QCoro::Task<void> ConnectAsync(bool useTimestampOfLastMessage = false);
    void Activate();
    void Deactivate();
    bool IsDeactivated() const { return !_isConnected; }
    void Dispose(bool unregisterEvents = true);

    // Sends a message; written while disconnected, it is sent after the next connect.
    void SendMessage(const QString& text, std::shared_ptr<ChatImage> image = nullptr);
    // These throw ChatException "Not connected" while disconnected; a missing argument does nothing.
    void UpvoteMessage(const MessagePtr& message);
    void DeleteMessage(const MessagePtr& message);
    void ReportMessage(const MessagePtr& message);
    void PermabanMessage(const MessagePtr& message);
    void UnbanUser(const std::shared_ptr<ChatUser>& user);
    // Opens the translator's page for the message's text (through the opener set below).
    void TranslateMessage(const MessagePtr& message);

    Chat::ConnectionStatus ConnectionStatus() const { return _connectionStatus; }
    int MaxTextLength() const { return _maxTextLength; }
    std::shared_ptr<ChatUser> User() const { return _user; }
    bool IsUserLoggedIn() const { return _isUserLoggedIn; }
    const std::optional<QList<MessagePtr>>& InitialMessages() const { return _initialMessages; }
    const QList<MessagePtr>& Messages() const { return _messages; }
    QString ChatSocket() const { return _baseUri; }
    QUrl Server() const { return _server; }

    // The address format of the translator ("{0}": target language, "{1}": text), its target
    // language and what opens an address; set by the application.
    static QString TranslatorUriFormat;
    QString TranslationLanguage = QStringLiteral("en");
    std::function<void(const QUrl&)> OpenUrl;
    // How long an opened socket may take to greet before the attempt counts as failed.
    std::chrono::milliseconds GreetingTimeout{15000};

    // The JSON of each command, members in the order the server expects.
    static QByteArray SerializeMessage(const MessageCommand& message);
    static QUrl BuildServerUri(const QString& baseUri, Parameters& parameters, ChannelType channelType);

signals:
    void MessageReceived(Qorvalynx::API::Chat::MessagePtr message);
    void MessageDeleted(Qorvalynx::API::Chat::MessagePtr message);
    void MessageQueuedForSending(Qorvalynx::API::Chat::MessagePtr message);
    void MessageNotSent(Qorvalynx::API::Chat::MessagePtr message);
    void ConnectionStatusChanged(Qorvalynx::API::Chat::ConnectionStatus oldStatus, Qorvalynx::API::Chat::ConnectionStatus newStatus);
    void Error(QString errorMessage);
    void UserReported(std::shared_ptr<Qorvalynx::API::Chat::ChatUser> user);
    void MessageUpvoted(std::shared_ptr<Qorvalynx::API::Chat::UpvoteMessageCommand> vote);
    void ChatConnectError(QString errorMessage);

    // Internal: wakes a connect that waits for the greeting. Without the private-signal tag: a
    // connect awaits it, and an awaited tagged signal hands its slot a null tag argument.
    void GreetingProgress();

private:
    void HandleMessage(const QString& text);
    void ReceiveMessage(const MessagePtr& message);
    void WriteCommand(const QByteArray& json);
    void CloseWebSocket();
    void OnSocketClosed(QWebSocket* socket);
    void SetStatus(Chat::ConnectionStatus status);
    void SendNotConnectedQueue();
    void StartConnect();
    QCoro::Task<void> WaitForGreeting(const bool& flag, std::stop_token token);

    ChannelType _channelType;
    Parameters _parameters;
    QString _baseUri;
    QUrl _server;
    QWebSocket* _webSocket = nullptr;
    bool _isConnected = false;
    int _maxTextLength = MaxTextLengthDefault;
    QList<MessagePtr> _messages;
    std::optional<QList<MessagePtr>> _initialMessages;
    std::shared_ptr<ChatUser> _user;
    bool _isUserLoggedIn = false;
    bool _helloReceived = false;
    bool _messagesReceived = false;
    bool _greetingFailed = false;
    std::shared_ptr<MessagesCommand> _initialMessagesCommand;
    std::stop_source _connectCancellationTokenSource;
    Chat::ConnectionStatus _connectionStatus = Chat::ConnectionStatus::Disconnected;
    bool _reconnectOnClose = true;
    bool _connecting = false;
    int _attempt = 0;
    QQueue<MessagePtr> _messageQueue;
    QQueue<QByteArray> _notConnectedMessageQueue;
    std::shared_ptr<Infrastructure::ISleeper> _sleeper;
    std::shared_ptr<Infrastructure::IClock> _clock;
};

} // namespace Qorvalynx::API::Chat

Q_DECLARE_METATYPE(Qorvalynx::API::Chat::MessagePtr)
