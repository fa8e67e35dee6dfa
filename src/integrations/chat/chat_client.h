#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

class ChatMailbox;

/// The game's end of the audience's chat. It hands what is said there to its listeners, and to the vote.
/// The game has one connection at most, whichever client made it. QUIET_RECALL_CHAT_SERVER overrides its server.
class ChatClient final : public Component {
public:
    ChatClient();

    /// Ends any connection and, when chat is on in the settings, starts another.
    void Connect();
    static bool IsConnected();
    /// Whether chat was on at the last Connect.
    bool IsChatEnabled() const { return chatEnabled; }
    const std::string& GetNickname() const { return nickname; }

    /// Both wait in a queue, across connections if need be.
    void SendMessage(std::string_view text);
    void SendCommand(std::string line);

    void Declare(Settings& settings) override;

    /// The user, and what they said.
    Event<std::string_view, std::string_view> chatEvent;

private:
    void Update() override;
    void OnDisable() override { Stop(); }
    void OnApplicationQuit() override { Stop(); }
    void Stop();

    std::string host = "127.0.0.1";
    int port = 6667;

    std::shared_ptr<ChatMailbox> mailbox;
    /// Also the name of the channel.
    std::string nickname;
    bool chatEnabled = false;
    bool stopped = false;
};
