/*
 * Runs the game's side of the chat: it reads the settings, starts or ends the connection, and
 * empties the mailbox on the game's thread. The connection's own thread fills that mailbox, so
 * listeners and the vote are called from Update and not from the network thread. The mailbox
 * belongs to the client and survives a reconnect.
 */
#include "integrations/chat/chat_client.h"

#include <cstdlib>

#include "foundation/game_settings.h"
#include "foundation/util/text_util.h"
#include "integrations/chat/chat_connection.h"
#include "integrations/chat/chat_voting.h"
#include "platform/assets/settings.h"
#include "platform/core/log.h"
#include "platform/core/unicode.h"

namespace {

// Shared by the clients, so Stop on one of them ends the connection whoever opened it.
std::optional<ChatConnection>& Connection() {
    return Service<std::optional<ChatConnection>>();
}

std::string Normalised(std::string_view text) {
    return unicode::ToLower(TextUtil::Trim(text));
}

}  // namespace

ChatClient::ChatClient() : mailbox(std::make_shared<ChatMailbox>()) {}

void ChatClient::Declare(Settings& settings) {
    settings.Add("host", host);
    settings.Add("port", port);
}

void ChatClient::Connect() {
    Stop();
    const GameSettings& settings = GameSettings::GetInstance();
    chatEnabled = settings.GetChatEnabled();
    if (!chatEnabled) return;

    // Lower case matters, because the nickname is also the channel that incoming targets are
    // compared with.
    nickname = Normalised(settings.GetChatText2());
    stopped = false;
    try {
        const char* named = std::getenv("QUIET_RECALL_CHAT_SERVER");
        // An unset or empty variable falls back to the host and port of the component.
        Connection().emplace(named && *named ? ServerAddress::Parse(named, port) : ServerAddress{host, port},
                             ChatConnection::Login{Normalised(settings.GetChatText1()), nickname, nickname}, mailbox);
    } catch (const NetworkError& error) {
        Log::Warning("QUIET_RECALL_CHAT_SERVER: {}", error.what());
    }
}

void ChatClient::Stop() {
    stopped = true;
    Connection().reset();
}

bool ChatClient::IsConnected() {
    return Connection() && Connection()->IsConnected();
}

void ChatClient::SendMessage(std::string_view text) {
    SendCommand(ChatConnection::MessageLine(nickname, text));
}

void ChatClient::SendCommand(std::string line) {
    mailbox->QueueLine(std::move(line));
}

void ChatClient::Update() {
    if (!chatEnabled || stopped) return;
    for (const ChatMessage& message : mailbox->TakeReceived()) {
        chatEvent(message.user, message.text);
        // Listeners get the text as written, while the vote gets " #2 " as "#2".
        ChatVoting::Instance().CountVote(Normalised(message.text));
    }
}
