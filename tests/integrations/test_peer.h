#pragma once

#include <string>
#include <string_view>

/// A plain socket on the loopback interface, worked by the test itself: a server that says only what it is told to, or
/// a second client. Nothing here waits.
class TestPeer {
public:
    TestPeer() = default;
    TestPeer(const TestPeer&) = delete;
    TestPeer& operator=(const TestPeer&) = delete;
    ~TestPeer();

    /// Returns the port, which the system chooses.
    int Listen();
    bool Accept();
    bool Connect(int port);
    void HangUp();

    /// Returns how many bytes went out.
    std::size_t Send(std::string_view bytes) const;
    /// Everything that has arrived on this connection so far.
    const std::string& Heard();
    bool HasHeard(std::string_view text) { return Heard().find(text) != std::string::npos; }

private:
    int listener = -1;
    int link = -1;
    std::string heard;
};
