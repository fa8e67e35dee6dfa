/*
 * Runs a ChatConnection against a loopback socket whose other end is the test itself, and checks
 * both the bytes that server hears and the messages that reach the mailbox. A test first calls
 * Connect, then feeds lines through Say, which sends them, drains the mailbox and returns once the
 * reply to its closing PING is back. The mailbox is shared with the connection and outlives it, so
 * a line queued under one connection is still there for the next.
 */
#include "integrations/chat/chat_connection.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "integrations/test_peer.h"
#include "platform/core/log.h"

using namespace std::literals;

namespace {

// Polls about once a millisecond and gives up after 30 seconds. The condition is called again and
// again, so it may do work of its own, such as accepting or sending the rest of a script.
template <class Test>
bool Eventually(const Test& done) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

/// The chat thread alone, against a server that says what no good one would.
class ChatConnectionTest : public testing::Test {
protected:
    void Connect(ChatConnection::Login login = {"secret", "clip", "clip"}) {
        // emplace destroys the connection already held before it builds the new one, so a second
        // Connect also tests how the old one ends.
        connection.emplace(ServerAddress{"localhost", port}, std::move(login), mailbox);
        ASSERT_TRUE(Eventually([&] { return server.Accept(); }));
    }

    /// Returns once the thread has dealt with all of it.
    void Say(const std::string& lines) {
        // The number keeps an earlier answer from being taken for this one, since the server's
        // heard text accumulates: "PONG :mark1" is still in it when the second Say waits for
        // mark2.
        const std::string mark = fmt::format(" :mark{}\r\n", ++marks);
        const std::string script = lines + "PING" + mark;
        std::string_view unsent = script;
        ASSERT_TRUE(Eventually([&] {
            // Send may take only part of the script, so what is left goes out on later passes.
            unsent.remove_prefix(server.Send(unsent));
            // The answer is looked for before the mailbox is emptied. In the other order, a
            // message arriving between the two steps would be left behind when Say returns.
            const bool answered = server.HasHeard("PONG" + mark);
            const std::vector<ChatMessage> batch = mailbox->TakeReceived();
            EXPECT_LE(batch.size(), ChatMailbox::kMaxUndelivered);
            for (const ChatMessage& message : batch) messages.push_back(message.user + '|' + message.text);
            return answered;
        }));
    }

    TestPeer server;
    // The initializer calls into server, so server has to be declared first. The connection is
    // declared after both server and mailbox and is therefore destroyed before them.
    const int port = server.Listen();
    const std::shared_ptr<ChatMailbox> mailbox = std::make_shared<ChatMailbox>();
    std::optional<ChatConnection> connection;
    std::vector<std::string> messages;
    int marks = 0;
};

TEST_F(ChatConnectionTest, LogsInJoinsAndThenSendsOneQueuedLineForEachPrefixedOne) {
    // The sv suffix keeps the text after the NUL. Line ends and NULs must vanish from what is
    // sent, or "QUIT" would reach the server as a command of its own.
    for (const auto text : {"one\r\nQUIT\0!"sv, "two"sv}) mailbox->QueueLine(ChatConnection::MessageLine("clip", text));
    Connect({"sec\r\nret", "cl\nip", "cl\nip"});
    Say(":server NOTICE * :wait\r\n:server 001 clip :welcome\r\n");
    Say(":server 002 clip :hello\r\n");
    // The 001 line brings the JOIN and the 002 line brings the first queued message. The PINGs
    // have no prefix and release nothing, so "two" is still queued at this point.
    EXPECT_EQ(server.Heard(),
              "PASS secret\nNICK clip\nUSER clip 0 * :clip\nJOIN #clip\nPONG :mark1\r\n"
              "PRIVMSG #clip :oneQUIT!\nPONG :mark2\r\n");

    server.HangUp();
    EXPECT_TRUE(Eventually([&] { return !connection->IsConnected(); }));
    Connect();
    // "two" was queued before the first connection and is sent by the second, after a fresh JOIN.
    Say(":server 001 clip :welcome\r\n:server 002 clip :hello\r\n");
    EXPECT_TRUE(server.HasHeard("JOIN #clip\nPRIVMSG #clip :two\n"));
}

TEST_F(ChatConnectionTest, OnlyWhatAUserSaysInTheChannelIsAMessage) {
    Connect();
    // Only the first of these counts: the channel's name matches in either case and the spaces in
    // the text are kept. The others go to a user or another channel, are no PRIVMSG, have no user
    // in the prefix, or are malformed. The s suffix keeps the NUL byte in the string.
    std::string lines =
        ":ada!a@host PRIVMSG #Clip : Vote #1 \r\n"
        ":bob!b@host PRIVMSG clip :PRIVMSG #clip :#1\r\n"
        ":bob!b@host QUIT :PRIVMSG #clip :#1\r\n"
        ":bob!b@host PRIVMSG #clipper :#1\r\n"
        ":server PRIVMSG #clip :hey!\r\n"
        "\r\n:\n:nospace\n:! \n\xff\xfe\0\1\n:\xff!\xff PRIVMSG \xff\n"s;
    // An overlong line is dropped whole, and the line after it must still be read properly.
    lines += fmt::format(":eve!e@host PRIVMSG #clip :{}\n", std::string(100'000, 'x'));
    Say(lines + ":cy!c@host PRIVMSG #clip #2\n");
    EXPECT_THAT(messages, testing::ElementsAre("ada| Vote #1 ", "cy|#2"));
}

TEST_F(ChatConnectionTest, AFloodArrivesWholeAndInPortions) {
    Connect();
    std::string flood;
    // Say checks on each pass that no batch exceeds kMaxUndelivered, so the thousand messages have
    // to come in order over several takes if the limit is lower.
    for (int number = 0; number < 1000; ++number) flood += fmt::format(":ada!a@host PRIVMSG #clip :{}\r\n", number);
    Say(flood);
    ASSERT_EQ(messages.size(), 1000);
    EXPECT_EQ(messages.back(), "ada|999");
}

// The failure here is a hang.
TEST_F(ChatConnectionTest, TellsTheLogWhetherItGotThrough) {
    // The listener can be called from the chat thread while the test reads the list, so both sides
    // take this lock.
    std::mutex lock;
    std::vector<std::string> logged;
    const LogListener listener([&](LogLevel /*level*/, std::string_view line) {
        const std::scoped_lock held(lock);
        logged.emplace_back(line);
    });
    const auto saw = [&](std::string_view start) {
        const std::scoped_lock held(lock);
        return std::ranges::any_of(logged, [&](const std::string& line) { return line.starts_with(start); });
    };
    Connect();
    // The answered PING proves that the login is behind the thread, so the lines below can be
    // checked without waiting.
    Say("");
    EXPECT_TRUE(saw("Opening the chat connection"));
    EXPECT_TRUE(saw("Connecting to the chat at localhost:"));
    EXPECT_TRUE(saw("Chat connected: true"));
    EXPECT_TRUE(saw("Logging in to the chat"));

    // The temporary peer closes its socket at the end of this statement, which leaves a port where
    // nobody listens. Connect can't be used for it, as it waits for an accepted connection.
    const int closed = TestPeer().Listen();
    connection.emplace(ServerAddress{"localhost", closed}, ChatConnection::Login{"secret", "clip", "clip"}, mailbox);
    EXPECT_TRUE(Eventually([&] { return saw("The chat thread ends without a connection"); }));
    EXPECT_TRUE(saw("Chat connected: false"));
}

TEST_F(ChatConnectionTest, EndsWhateverItIsWaitingFor) {
    Connect();
    Say("");
    // There is no line end, so the thread is left waiting for the rest when Connect replaces it.
    server.Send(":half a li");
    Connect();

    Say("");
    // Nobody calls TakeReceived here, so the messages pile up while the old connection is ended.
    for (int i = 0; i < 100; ++i) server.Send(":ada!a@host PRIVMSG #clip :nobody takes these\r\n");
    std::this_thread::sleep_for(20ms);
    Connect();

    // The peer never reads, so 8 MiB cannot all leave through the socket, and the thread is still
    // writing when it is told to end. The 002 line is what sets the writing off.
    mailbox->QueueLine(std::string(8 << 20, 'x'));
    server.Send(":server 001 clip :welcome\r\n:server 002 clip :hello\r\n");
    ASSERT_TRUE(Eventually([&] { return connection->IsConnected(); }));
    std::this_thread::sleep_for(20ms);
    connection.reset();
    EXPECT_TRUE(mailbox->PeekLine()) << "a line that was not written stays queued";
}

TEST(ServerAddressTest, ThePortIsOptional) {
    const auto parsed = [](std::string_view text) {
        const ServerAddress address = ServerAddress::Parse(text, 6667);
        return fmt::format("{} {}", address.host, address.port);
    };
    // Without a port the given default applies. Brackets set an IPv6 address apart, so that its
    // own colons are not read as the start of a port.
    EXPECT_EQ(parsed("irc.example"), "irc.example 6667");
    EXPECT_EQ(parsed("irc.example:7000"), "irc.example 7000");
    EXPECT_EQ(parsed("[::1]"), "::1 6667");
    EXPECT_EQ(parsed("[::1]:1"), "::1 1");
    // A port must be a whole number from 1 to 65535: 65536 is one too many, and "66x" fails for
    // its tail although it starts with digits.
    for (const auto bad : {"host:", "host:0", "host:65536", "host:66x"}) EXPECT_THROW(parsed(bad), NetworkError) << bad;
}

}  // namespace
