/*
 * Speaks the chat protocol on a background thread. ThreadMain opens the socket, and Converse then
 * logs in, joins the channel and loops over incoming lines until a stop is requested or the socket
 * fails. Messages from users go into the mailbox, and lines queued there go out. Text written to
 * the socket passes through OneLine, so one queued entry stays one protocol line.
 */
#include "integrations/chat/chat_connection.h"

#include <optional>

#include <fmt/core.h>

#include "platform/core/log.h"
#include "platform/core/unicode.h"

namespace {

constexpr std::string_view kPing = "PING";
constexpr std::string_view kWelcome = "001";
constexpr std::string_view kMessage = "PRIVMSG";

/// Takes away whatever could end a line early, and so begin a command of its own.
std::string OneLine(std::string text) {
    // "hi\r\nQUIT" becomes "hiQUIT", which is still part of the message.
    std::erase_if(text, [](char byte) { return byte == '\r' || byte == '\n' || byte == '\0'; });
    return text;
}

void WriteLine(LineSocket& socket, std::string line) {
    socket.Write(OneLine(std::move(line)) + '\n');
}

std::string_view TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find(' '));
    // The last word has no space after it, so its size plus one would overrun the text without the
    // min.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

/// ":sender command target :text"
struct PrefixedLine {
    // The line must start with ':'. From ":viewer!v@h PRIVMSG #room :Hi: all" come the sender
    // "viewer!v@h", the command, the target "#room" and the text "Hi: all".
    explicit PrefixedLine(std::string_view line) : text(line.substr(1)) {
        sender = TakeWord(text);
        command = TakeWord(text);
        target = TakeWord(text);
        if (text.starts_with(':')) text.remove_prefix(1);
    }

    /// Nothing unless a user said it in that channel, whose name is in lower case.
    std::optional<ChatMessage> MessageTo(const std::string& channel) const {
        // A prefix without '!' names a server and not a user.
        const std::size_t nameEnd = sender.find('!');
        if (command != kMessage || nameEnd == std::string_view::npos || unicode::ToLower(target) != channel) return {};
        return ChatMessage{std::string(sender.substr(0, nameEnd)), std::string(text)};
    }

    // Views into the line given to the constructor, which must outlive them. MessageTo copies what
    // it returns.
    std::string_view sender, command, target, text;
};

}  // namespace

ChatConnection::ChatConnection(ServerAddress server, Login login, std::shared_ptr<ChatMailbox> mailbox)
    : server(std::move(server)),
      login(std::move(login)),
      mailbox(std::move(mailbox)),
      thread([this](const std::stop_token& stop) { ThreadMain(stop); }) {}

std::string ChatConnection::MessageLine(std::string_view channel, std::string_view text) {
    return fmt::format("{} #{} :{}", kMessage, channel, text);
}

void ChatConnection::ThreadMain(const std::stop_token& stop) {
    Log::Info("Opening the chat connection");
    std::optional<LineSocket> socket;
    Log::Info("Connecting to the chat at {}:{}", server.host, server.port);
    // An exception that left the thread function would end the program.
    try {
        socket.emplace(server, stop);
    } catch (const std::exception& failure) {
        if (!stop.stop_requested()) Log::Warning("No chat at {}:{}: {}", server.host, server.port, failure.what());
    }
    Log::Info("Chat connected: {}", socket.has_value());
    if (!socket) {
        Log::Info("The chat thread ends without a connection");
        return;
    }
    // Set once the socket is open, before the server has accepted the login or the join.
    connected = true;
    Log::Info("Logging in to the chat at {}:{}", server.host, server.port);
    try {
        Converse(*socket, stop);
    } catch (const std::exception& failure) {
        if (!stop.stop_requested())
            Log::Warning("The chat at {}:{} broke off: {}", server.host, server.port, failure.what());
    }
    connected = false;
}

void ChatConnection::Converse(LineSocket& socket, const std::stop_token& stop) {
    const std::string channel = OneLine('#' + login.channel);
    WriteLine(socket, "PASS " + login.password);
    WriteLine(socket, "NICK " + login.nickname);
    WriteLine(socket, fmt::format("USER {0} 0 * :{0}", login.nickname));

    bool joined = false;
    while (!stop.stop_requested()) {
        const std::string received = socket.ReadLine();
        // "PING :abc" is answered with "PONG :abc". A server drops clients that stay silent.
        if (received.starts_with(kPing)) socket.Write(OneLine("PONG" + received.substr(kPing.size())) + "\r\n");
        if (!received.starts_with(':')) continue;

        const PrefixedLine line(received);
        if (line.command.empty()) continue;
        if (std::optional<ChatMessage> message = line.MessageTo(channel)) HandleMessage(std::move(*message), stop);
        // One line out for each line in keeps the game from flooding the channel.
        if (const std::optional<std::string> queued = joined ? mailbox->PeekLine() : std::nullopt) {
            // Written before it is dropped: if the write throws, the line stays queued for the
            // next connection.
            WriteLine(socket, *queued);
            mailbox->DropLine();
        }
        // The server takes a JOIN only after its welcome. Queued lines wait for the next prefixed
        // line after that.
        if (line.command == kWelcome) {
            WriteLine(socket, "JOIN " + channel);
            joined = true;
        }
    }
}

// Can block while the mailbox is full, and then neither reading nor PING replies go on until the
// game takes the messages or a stop comes.
void ChatConnection::HandleMessage(ChatMessage message, const std::stop_token& stop) {
    Log::Info("{}: {}", message.user, message.text);
    mailbox->Receive(std::move(message), stop);
}
