#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

struct ChatMessage {
    std::string user;
    std::string text;
};

/// All that the game and the chat thread share: lines to send, and messages to deliver. It outlasts a connection.
class ChatMailbox {
public:
    /// So that a flood is spread over many frames.
    static constexpr std::size_t kMaxUndelivered = 32;

    void QueueLine(std::string line);
    /// The first queued line, which stays queued until it has been written.
    std::optional<std::string> PeekLine();
    void DropLine();

    /// Waits while the mailbox is full.
    void Receive(ChatMessage message, const std::stop_token& stop);
    std::vector<ChatMessage> TakeReceived();

private:
    std::mutex sendLock;
    std::deque<std::string> sendQueue;

    std::mutex receivedLock;
    std::condition_variable_any emptied;
    std::vector<ChatMessage> received;
};
