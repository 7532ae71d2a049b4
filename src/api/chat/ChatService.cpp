/*
 * Keeps one chat channel open over a web socket and turns its JSON commands into Qt signals.
 * ConnectAsync opens a socket, waits until HandleMessage has seen both the hello and the messages
 * command, then marks the service connected and flushes what was written offline; a failed attempt
 * is retried after a growing delay. HandleMessage and the waiting coroutine meet through flags and
 * the internal GreetingProgress signal, so a flag or stop request has to be set before that signal
 * is raised. Commands sent while connected go through WriteCommand, which drops a dead socket and
 * reconnects if Activate asked for it.
 */
#include "api/chat/ChatService.h"

#include "api/addresses/WebAddress.h"
#include "api/json/JsonParser.h"
#include "foundation/http/TransportSecurity.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/ISleeper.h"

#include <QMetaMethod>
#include <QPointer>
#include <QWebSocket>
#include <nlohmann/json.hpp>
#include <qcoro/qcorosignal.h>
#include <qcoro/qcorowebsocket.h>

using namespace Qt::StringLiterals;

namespace Qorvalynx::API::Chat {

// {0} stands for the target language and {1} for the message text; TranslateMessage fills in both.
QString ChatService::TranslatorUriFormat = QStringLiteral(QORV_TRANSLATOR_URI_FORMAT);

namespace {

constexpr std::chrono::milliseconds OpenTimeout{15000};
// 1 MiB (1,048,576 bytes), applied to a whole message and to a single frame alike.
constexpr quint64 MaxIncomingMessageSize = 1024 * 1024;

// The name goes into the server address as the channelType value. A value outside the enumeration
// gives a null text.
QString ChannelTypeName(ChannelType type)
{
    switch (type) {
    case ChannelType::Event: return u"event"_s;
    case ChannelType::Formula: return u"formula"_s;
    case ChannelType::QEvent: return u"qevent"_s;
    case ChannelType::QFormula: return u"qformula"_s;
    case ChannelType::Admin: return u"admin"_s;
    }
    return {};
}

// Returns the first parameter with exactly this name, or null. The pointer leads into the list
// itself, so it can be written through but must not be kept across an append, which may move the
// entries.
QString* FindParameter(ChatService::Parameters& parameters, const QString& name)
{
    for (auto& [key, value] : parameters) {
        if (key == name)
            return &value;
    }
    return nullptr;
}

// Keeps null and empty apart: a null text becomes JSON null, an empty one becomes "".
nlohmann::ordered_json Text(const QString& text)
{
    return text.isNull() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(text.toStdString());
}

// Only id and name are sent to point at a user; a missing user becomes JSON null.
nlohmann::ordered_json UserReference(const std::shared_ptr<ChatUser>& user)
{
    if (!user)
        return nullptr;
    nlohmann::ordered_json json;
    json["id"] = Text(user->Id);
    json["name"] = Text(user->Name);
    return json;
}

QByteArray Dump(const nlohmann::ordered_json& json)
{
    return QByteArray::fromStdString(json.dump());
}

} // namespace

// Checks its input and builds the server address, but opens nothing; that waits for ConnectAsync
// or Activate. Missing parameters, an unusable socket address or a missing uuid or channelId end
// construction with an exception. The sleeper is required, as a failed connect waits on it, while
// a null clock falls back to the system time.
ChatService::ChatService(ChannelType channelType, const std::optional<Parameters>& parameters,
                         std::shared_ptr<const ISharedConfigSource> config,
                         std::shared_ptr<Infrastructure::ISleeper> sleeper,
                         std::shared_ptr<Infrastructure::IClock> clock, QObject* parent)
    : QObject(parent)
    , _channelType(channelType)
    , _sleeper(std::move(sleeper))
    , _clock(std::move(clock))
{
    if (!parameters)
        throw std::invalid_argument("parameters");
    // An own copy, because BuildServerUri appends defaults to it and a reconnection rewrites its
    // lastTimestamp.
    _parameters = *parameters;
    // Only a socket address without a query of its own is taken, and the socket runs over TLS: a
    // plain ws address is taken as wss, unless it is a loopback one.
    const QUrl base = Infrastructure::WithSecureScheme(QUrl(config ? config->ChatSocket() : QString(), QUrl::StrictMode));
    if (!Infrastructure::IsSecureTransportAddress(base, u"wss"_s) || base.hasQuery() || base.hasFragment())
        throw ChatException(u"Chat socket url could not be found"_s);
    _baseUri = base.toString(QUrl::FullyEncoded);
    _server = BuildServerUri(_baseUri, _parameters, _channelType);
}

ChatService::~ChatService()
{
    // The socket's signals are cut before it is aborted, otherwise its disconnected signal would
    // call OnSocketClosed on an object that is being destroyed.
    _reconnectOnClose = false;
    _connectCancellationTokenSource.request_stop();
    if (_webSocket) {
        _webSocket->disconnect(this);
        _webSocket->abort();
        delete _webSocket;
    }
}

// Checks the parameters, fills in missing defaults and joins them as a query. The list is changed
// in place, so the defaults are still there for the next call. For an Event channel with uuid "a
// b" and channelId 5 the query is uuid=a%20b&channelId=5&lastTimestamp=0&channelType=event. Values
// are percent-encoded, names are written as they are.
QUrl ChatService::BuildServerUri(const QString& baseUri, Parameters& parameters, ChannelType channelType)
{
    if (!FindParameter(parameters, u"uuid"_s))
        throw ChatException(u"uuid not specified"_s);
    if (!FindParameter(parameters, u"channelId"_s))
        throw ChatException(u"channelId not specified"_s);
    if (QString* lastTimestamp = FindParameter(parameters, u"lastTimestamp"_s)) {
        bool ok = false;
        // The number itself is not used, only whether the text is one; an empty text is rejected
        // too.
        lastTimestamp->toLongLong(&ok);
        if (!ok)
            throw ChatException(u"lastTimestamp is invalid"_s);
    } else {
        parameters.append({u"lastTimestamp"_s, u"0"_s});
    }
    if (!FindParameter(parameters, u"channelType"_s))
        parameters.append({u"channelType"_s, ChannelTypeName(channelType)});

    QStringList pairs;
    for (const auto& [name, value] : parameters)
        pairs.append(name + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value)));
    return QUrl(baseUri + u'?' + pairs.join(u'&'));
}

QByteArray ChatService::SerializeMessage(const MessageCommand& message)
{
    nlohmann::ordered_json json;
    json["cmd"] = "message";
    if (message.Image) {
        nlohmann::ordered_json image;
        image["Url"] = Text(message.Image->Url);
        image["Thumbnail"] = Text(message.Image->Thumbnail);
        json["image"] = image;
    } else {
        json["image"] = nullptr;
    }
    // Unlike the picture's fields, a null text is sent as "", so a message with just a picture
    // still has a text string.
    json["text"] = message.Text.isNull() ? std::string() : message.Text.toStdString();
    return Dump(json);
}

// Emits on real changes only. The new value is stored before the signal, so a listener that reads
// the status sees the new one.
void ChatService::SetStatus(Chat::ConnectionStatus status)
{
    if (status == _connectionStatus)
        return;
    const auto old = std::exchange(_connectionStatus, status);
    emit ConnectionStatusChanged(old, status);
}

// Suspends until the flag is set. The flag is a reference to a member of this service, which is
// why the QPointer is tested after each wake-up, before the loop reads the flag again. A return
// does not prove that the flag is set: a stop request or the end of the service also returns, so
// the caller has to check both. A failed greeting throws.
QCoro::Task<void> ChatService::WaitForGreeting(const bool& flag, std::stop_token token)
{
    QPointer<ChatService> self(this);
    while (!flag) {
        if (token.stop_requested())
            co_return;
        if (_greetingFailed)
            throw ChatException(u"The chat connection was closed before the greeting"_s);
        // The same signal reports hello, messages, failure and disposal, so waking up means no
        // more than "look again".
        co_await qCoro(this, &ChatService::GreetingProgress);
        if (!self)
            co_return;
    }
}

// Tries until connected, stopped or deleted. Errors inside an attempt are reported through
// ChatConnectError and retried; only a call made while already connected throws to the caller.
QCoro::Task<void> ChatService::ConnectAsync(bool useTimestampOfLastMessage)
{
    if (_isConnected)
        throw ChatException(u"Already connected"_s);
    // The service can be deleted while this coroutine is suspended. After every co_await the
    // pointer has to be tested before a member is touched.
    QPointer<ChatService> self(this);
    // Taken once for the whole run: Dispose installs a new stop source, but this token still
    // belongs to the old one and so reports the stop.
    const std::stop_token token = _connectCancellationTokenSource.get_token();
    int delay = 1000;
    const int delayIncrement = 2000;
    const int maxDelay = 7000;
    int currentRetries = 0;
    _connecting = true;

    while (!token.stop_requested()) {
        QString error;
        try {
            SetStatus(Chat::ConnectionStatus::Connecting);
            // Continue from the newest message already held. Without any messages the
            // lastTimestamp from the earlier address stays in use.
            if (useTimestampOfLastMessage && !_messages.isEmpty()) {
                const QString last = QString::number(_messages.last()->Timestamp);
                if (QString* value = FindParameter(_parameters, u"lastTimestamp"_s))
                    *value = last;
                else
                    _parameters.append({u"lastTimestamp"_s, last});
                _server = BuildServerUri(_baseUri, _parameters, _channelType);
            }
            // Cleared before the new socket exists, so that the greeting of an earlier attempt
            // cannot complete this one.
            _helloReceived = false;
            _messagesReceived = false;
            _greetingFailed = false;
            _initialMessagesCommand.reset();

            auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
            // A chat message is small: a server cannot make the client buffer more than this.
            socket->setMaxAllowedIncomingMessageSize(MaxIncomingMessageSize);
            socket->setMaxAllowedIncomingFrameSize(MaxIncomingMessageSize);
            // Connected before opening, because the server may send its greeting as soon as the
            // socket is up.
            connect(socket, &QWebSocket::textMessageReceived, this, &ChatService::HandleMessage);
            const bool opened = co_await qCoro(socket).open(_server, OpenTimeout);
            if (!self)
                co_return;
            if (!opened || token.stop_requested()) {
                const QString reason = socket->errorString();
                socket->disconnect(this);
                socket->abort();
                socket->deleteLater();
                if (token.stop_requested())
                    break;
                throw ChatException(reason.isEmpty() ? u"The chat server could not be reached"_s : reason);
            }
            connect(socket, &QWebSocket::disconnected, this, [this, socket] { OnSocketClosed(socket); });
            _webSocket = socket;
            // A server that accepts but never greets must not hold the connect for ever.
            const int attempt = ++_attempt;
            QTimer::singleShot(GreetingTimeout, this, [this, attempt] {
                // The timer is not cancelled when its attempt ends, so the captured number ties it
                // to that attempt: if attempt 3 has begun when the timer of attempt 2 fires, 2 and
                // 3 differ and nothing happens.
                if (attempt == _attempt && _connecting && !_isConnected) {
                    _greetingFailed = true;
                    emit GreetingProgress(QPrivateSignal());
                }
            });

            co_await WaitForGreeting(_helloReceived, token);
            if (!self)
                co_return;
            if (token.stop_requested())
                break;
            // If the messages command came together with hello, its flag is already set and this
            // returns without suspending.
            co_await WaitForGreeting(_messagesReceived, token);
            if (!self)
                co_return;
            if (token.stop_requested())
                break;

            QList<MessagePtr> initial;
            if (_initialMessagesCommand && _initialMessagesCommand->List)
                initial = *_initialMessagesCommand->List;
            _initialMessages = initial;
            // Set before the status signal, so that a listener sending a message on Connected
            // writes to the socket and not to the offline queue.
            _isConnected = true;
            SetStatus(Chat::ConnectionStatus::Connected);
            SendNotConnectedQueue();
            break;
        } catch (const std::exception& e) {
            error = QString::fromStdString(e.what());
        }

        // A failed attempt: drop what it opened, tell the screen, wait and try again.
        if (_webSocket && !_isConnected) {
            auto* socket = std::exchange(_webSocket, nullptr);
            socket->disconnect(this);
            socket->abort();
            socket->deleteLater();
        }
        if (token.stop_requested())
            break;
        emit ChatConnectError(error);
        // currentRetries is still 0 at the first failure, so the waits are 1000, 1000 + 2000 * 1 =
        // 3000, 3000 + 2000 * 2 = 7000 ms, and from then on the maximum of 7000.
        delay = std::min(maxDelay, delay + delayIncrement * currentRetries);
        co_await _sleeper->SleepAsync(std::chrono::milliseconds(delay));
        if (!self)
            co_return;
        ++currentRetries;
        if (_isConnected)
            break;
    }
    _connecting = false;
    if (!_isConnected && token.stop_requested())
        SetStatus(Chat::ConnectionStatus::Disconnected);
}

// Does nothing while a connect is running or done. ConnectAsync sets _connecting before it first
// suspends, so a second call cannot start a parallel run.
void ChatService::StartConnect()
{
    if (_connecting || _isConnected)
        return;
    // Nobody awaits the reconnection; it ends by itself when connected or disposed.
    [](QPointer<ChatService> self) -> QCoro::Task<void> {
        // The service is passed as a parameter and not captured: a coroutine keeps its parameters
        // in its own frame, while captures would be gone with the temporary lambda after the first
        // suspension.
        try {
            co_await self->ConnectAsync(true);
        } catch (const std::exception&) {
            // connected meanwhile
        }
    }(this);
}

void ChatService::Activate()
{
    // Set first, so that a connection lost later is opened again by OnSocketClosed or
    // WriteCommand.
    _reconnectOnClose = true;
    StartConnect();
}

void ChatService::Deactivate()
{
    _reconnectOnClose = false;
    Dispose(false);
}

void ChatService::Dispose(bool unregisterEvents)
{
    _reconnectOnClose = false;
    // The order matters: stop the running connect, install a fresh source so that a later connect
    // is possible, then wake the waiting coroutine so that it notices the stop.
    _connectCancellationTokenSource.request_stop();
    _connectCancellationTokenSource = std::stop_source();
    emit GreetingProgress(QPrivateSignal());
    if (unregisterEvents) {
        const QMetaMethod internal = QMetaMethod::fromSignal(&ChatService::GreetingProgress);
        // Starts behind QObject's own methods, so destroyed and the like stay connected.
        // GreetingProgress is left out because the connect coroutine waits on it. Once the others
        // are cut, the status change below reaches no listener.
        for (int i = QObject::staticMetaObject.methodCount(); i < metaObject()->methodCount(); ++i) {
            const QMetaMethod method = metaObject()->method(i);
            if (method.methodType() == QMetaMethod::Signal && method != internal)
                disconnect(this, method, nullptr, QMetaMethod());
        }
    }
    CloseWebSocket();
    _isConnected = false;
    SetStatus(Chat::ConnectionStatus::Disconnected);
}

// Can be called without a socket. The member is emptied and the signals are cut before closing, so
// the close does not come back through OnSocketClosed; deleteLater is needed because this may run
// inside a signal of that same socket.
void ChatService::CloseWebSocket()
{
    QWebSocket* socket = std::exchange(_webSocket, nullptr);
    // Without a socket nothing can be sent: the next connect must not find "Already connected".
    _isConnected = false;
    if (socket) {
        socket->disconnect(this);
        socket->close();
        socket->deleteLater();
    }
    SetStatus(Chat::ConnectionStatus::Disconnected);
}

void ChatService::OnSocketClosed(QWebSocket* socket)
{
    // A late signal from a socket that has since been replaced must not close the current one.
    if (socket != _webSocket)
        return;
    if (_connecting && !_isConnected) {
        // The connect in progress retries by itself.
        _greetingFailed = true;
        emit GreetingProgress(QPrivateSignal());
        return;
    }
    CloseWebSocket();
    if (_reconnectOnClose)
        StartConnect();
}

// Dispatches one received text by its "cmd". Texts that are not a JSON object, have no "cmd" or
// carry an unknown one are ignored.
void ChatService::HandleMessage(const QString& text)
{
    if (text.isEmpty())
        return;
    const JsonNode node = JsonParser::ParseJson(text);
    if (!node.IsObject())
        return;
    const QString cmd = JsonConvert::ToString(node.Property("cmd").Element()).value_or(QString());
    if (node.Property("cmd").IsMissing())
        return;

    if (cmd == u"hello"_s) {
        auto hello = HelloCommand::Parse(node);
        if (hello->User) {
            _user = hello->User;
            if (_user->MaxText > 0)
                _maxTextLength = _user->MaxText;
        }
        // The limit in hello itself wins over the user's: with 200 for the user and 500 here it
        // becomes 500, with 0 here it stays 200.
        if (hello->MaxText > 0)
            _maxTextLength = hello->MaxText;
        _isUserLoggedIn = hello->LoggedIn;
        _helloReceived = true;
        emit GreetingProgress(QPrivateSignal());
    } else if (cmd == u"messages"_s) {
        auto messages = MessagesCommand::Parse(node);
        if (messages->List) {
            // The backlog is delivered before the greeting is marked complete, so listeners have
            // these messages by the time the status turns to Connected.
            for (const auto& message : *messages->List)
                ReceiveMessage(message);
        }
        _initialMessagesCommand = messages;
        _messagesReceived = true;
        emit GreetingProgress(QPrivateSignal());
    } else if (cmd == u"message"_s) {
        ReceiveMessage(MessageCommand::Parse(node));
    } else if (cmd == u"remove-message"_s) {
        auto remove = RemoveMessageCommand::Parse(node);
        // Removes every message with that timestamp. The index moves on only when nothing was
        // taken: with timestamps 5, 7, 7, 9 and 7 to remove, both are taken at index 1.
        for (qsizetype i = 0; i < _messages.size();) {
            if (_messages.at(i)->Timestamp == remove->Timestamp) {
                const MessagePtr removed = _messages.takeAt(i);
                emit MessageDeleted(removed);
            } else {
                ++i;
            }
        }
    } else if (cmd == u"upvote-message"_s) {
        emit MessageUpvoted(UpvoteMessageCommand::Parse(node));
    } else if (cmd == u"report"_s) {
        auto report = ReportCommand::Parse(node);
        if (report->User)
            emit UserReported(report->User);
    } else if (cmd == u"error"_s) {
        emit Error(ErrorCommand::Parse(node)->Text);
        while (!_messageQueue.isEmpty())
            emit MessageNotSent(_messageQueue.dequeue());
    }
}

// Relies on hello having set _user; until then IsFromThisUser is false. The signal comes before
// the append, so a listener does not yet find the message in _messages.
void ChatService::ReceiveMessage(const MessagePtr& message)
{
    if (!message)
        return;
    message->IsFromThisUser = message->User && _user && *message->User == *_user;
    emit MessageReceived(message);
    _messages.append(message);
}

void ChatService::WriteCommand(const QByteArray& json)
{
    // Closing clears _isConnected, without which StartConnect would return at once. The exception
    // tells the caller that nothing was sent, even if a reconnection has just begun.
    if (!_webSocket || !_webSocket->isValid()) {
        CloseWebSocket();
        if (_reconnectOnClose)
            StartConnect();
        throw ChatException(u"Not connected"_s);
    }
    _webSocket->sendTextMessage(QString::fromUtf8(json));
}

void ChatService::SendNotConnectedQueue()
{
    // Oldest first; if the socket goes away, the remaining texts stay queued.
    while (!_notConnectedMessageQueue.isEmpty() && _webSocket)
        _webSocket->sendTextMessage(QString::fromUtf8(_notConnectedMessageQueue.dequeue()));
}

// Sends a text, a picture or both. MessageQueuedForSending is emitted before any sending, so the
// message can be shown while offline too; in that case its JSON waits for the next successful
// connect.
void ChatService::SendMessage(const QString& text, std::shared_ptr<ChatImage> image)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() && !image)
        return;
    auto message = std::make_shared<MessageCommand>();
    message->Cmd = u"message"_s;
    message->Text = trimmed;
    message->User = _user;
    message->Timestamp = _clock ? _clock->UtcNow().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
    message->Image = std::move(image);
    message->IsFromThisUser = true;
    message->IsLocalMessage = true;
    emit MessageQueuedForSending(message);

    const QByteArray json = SerializeMessage(*message);
    if (!_isConnected) {
        _notConnectedMessageQueue.enqueue(json);
        return;
    }
    _messageQueue.enqueue(message);
    try {
        WriteCommand(json);
        _messageQueue.removeOne(message);
    } catch (const ChatException&) {
        // Left in the queue: the socket is closed and a reconnection runs when asked for.
    }
}

// Unlike SendMessage, this is not queued while offline but throws. The timestamp alone tells the
// server which message is meant.
void ChatService::UpvoteMessage(const MessagePtr& message)
{
    if (!message)
        return;
    if (!_isConnected)
        throw ChatException(u"Not connected"_s);
    nlohmann::ordered_json json;
    json["cmd"] = "upvote-message";
    json["timestamp"] = int64_t(message->Timestamp);
    WriteCommand(Dump(json));
}

// Only asks the server. The local list changes when a remove-message command comes back through
// HandleMessage.
void ChatService::DeleteMessage(const MessagePtr& message)
{
    if (!message)
        return;
    if (!_isConnected)
        throw ChatException(u"Not connected"_s);
    nlohmann::ordered_json json;
    json["cmd"] = "remove-message";
    json["timestamp"] = int64_t(message->Timestamp);
    WriteCommand(Dump(json));
}

// Sends the author along with the timestamp; a message without a user is reported with a null one.
void ChatService::ReportMessage(const MessagePtr& message)
{
    if (!message)
        return;
    if (!_isConnected)
        throw ChatException(u"Not connected"_s);
    nlohmann::ordered_json json;
    json["cmd"] = "report";
    json["timestamp"] = int64_t(message->Timestamp);
    json["user"] = UserReference(message->User);
    WriteCommand(Dump(json));
}

void ChatService::PermabanMessage(const MessagePtr& message)
{
    if (!message)
        return;
    if (!_isConnected)
        throw ChatException(u"Not connected"_s);
    nlohmann::ordered_json json;
    json["cmd"] = "permaban";
    json["timestamp"] = int64_t(message->Timestamp);
    json["user"] = UserReference(message->User);
    WriteCommand(Dump(json));
}

// Concerns a user and not a message, so there is no timestamp.
void ChatService::UnbanUser(const std::shared_ptr<ChatUser>& user)
{
    if (!user)
        return;
    if (!_isConnected)
        throw ChatException(u"Not connected"_s);
    nlohmann::ordered_json json;
    json["cmd"] = "unban";
    json["user"] = UserReference(user);
    WriteCommand(Dump(json));
}

// Hands a translation address to the OpenUrl callback and does nothing without one. Both values
// are percent-encoded, so "a&b" goes in as a%26b and cannot split the query, and braces in the
// language cannot be mistaken for {1}.
void ChatService::TranslateMessage(const MessagePtr& message)
{
    if (!message || message->Text.isEmpty() || !OpenUrl)
        return;
    QString address = TranslatorUriFormat;
    address.replace(u"{0}"_s, QString::fromLatin1(QUrl::toPercentEncoding(TranslationLanguage)));
    address.replace(u"{1}"_s, QString::fromLatin1(QUrl::toPercentEncoding(message->Text)));
    const QUrl url(address);
    if (IsWebAddress(url))
        OpenUrl(url);
}

} // namespace Qorvalynx::API::Chat
