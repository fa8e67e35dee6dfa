/*
 * Passes lines and messages between the game and the chat thread, with a lock for each direction.
 */
#include "integrations/chat/chat_mailbox.h"

#include <utility>

void ChatMailbox::QueueLine(std::string line) {
    const std::scoped_lock lock(sendLock);
    sendQueue.push_back(std::move(line));
}

std::optional<std::string> ChatMailbox::PeekLine() {
    const std::scoped_lock lock(sendLock);
    return sendQueue.empty() ? std::nullopt : std::optional(sendQueue.front());
}

// Needs a line from PeekLine first. QueueLine only appends, so the front is still that line.
void ChatMailbox::DropLine() {
    const std::scoped_lock lock(sendLock);
    sendQueue.pop_front();
}

void ChatMailbox::Receive(ChatMessage message, const std::stop_token& stop) {
    std::unique_lock lock(receivedLock);
    emptied.wait(lock, stop, [this] { return received.size() < kMaxUndelivered; });
    // A stop also ends the wait, so one message may exceed the limit.
    received.push_back(std::move(message));
}

std::vector<ChatMessage> ChatMailbox::TakeReceived() {
    const std::scoped_lock lock(receivedLock);
    emptied.notify_one();
    return std::exchange(received, {});
}
