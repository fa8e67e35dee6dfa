#pragma once

#include <memory>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>

/// A connection could not be made, has ended, or was told to stop.
class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ServerAddress {
    /// Reads "host", "host:port" or "[IPv6]:port". Throws NetworkError when the port is none.
    static ServerAddress Parse(std::string_view text, int defaultPort);

    std::string host;
    int port = 0;
};

/// A TCP connection that carries lines of text, for use on a background thread. Every operation waits for as long as
/// it takes, throws NetworkError when it fails, and fails at once when a stop is requested.
class LineSocket {
public:
    static constexpr std::size_t kMaxLineBytes = 8192;

    LineSocket(const ServerAddress& server, const std::stop_token& stop);
    ~LineSocket();

    /// Without its ending. Lines that are too long are left out.
    std::string ReadLine();
    void Write(std::string_view bytes);

private:
    struct State;

    std::unique_ptr<State> state;
};
