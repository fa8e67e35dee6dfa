#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "integrations/chat/chat_mailbox.h"
#include "platform/services/line_socket.h"

/// One visit to an IRC channel (RFC 2812), on a thread of its own. It never reconnects, and destroying it never waits
/// for the server.
class ChatConnection {
public:
    struct Login {
        std::string password;
        std::string nickname;
        /// Without the '#'.
        std::string channel;
    };

    ChatConnection(ServerAddress server, Login login, std::shared_ptr<ChatMailbox> mailbox);

    bool IsConnected() const { return connected; }

    /// The line that says `text` in a channel.
    static std::string MessageLine(std::string_view channel, std::string_view text);

private:
    void ThreadMain(const std::stop_token& stop);
    void Converse(LineSocket& socket, const std::stop_token& stop);
    void HandleMessage(ChatMessage message, const std::stop_token& stop);

    const ServerAddress server;
    const Login login;
    const std::shared_ptr<ChatMailbox> mailbox;
    std::atomic<bool> connected = false;
    // Last, so that it ends before the others do.
    std::jthread thread;
};
