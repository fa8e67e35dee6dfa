/*
 * Makes blocking line input and output that a stop request can interrupt. The constructor resolves
 * the host, then tries the addresses in turn until State::Connect succeeds. The socket itself
 * never blocks: every wait goes through State::Await, which polls it together with an eventfd that
 * the stop callback writes to. ReadLine cuts lines out of `unread` and calls Receive when it needs
 * more; Write waits and sends until nothing is left.
 */
#include "platform/services/line_socket.h"

#include <fmt/core.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <functional>
#include <future>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace {

constexpr int kHighestPort = 65535;
constexpr std::chrono::milliseconds kLookupPollTime{2};

using AddressList = std::shared_ptr<addrinfo>;

[[noreturn]] void Fail(int errorNumber) {
    throw NetworkError(std::generic_category().message(errorNumber));
}

// Returns when the call was merely interrupted or would have blocked; the caller's loop then waits
// and tries again.
void FailUnlessRetryable() {
    if (errno != EAGAIN && errno != EINTR) Fail(errno);
}

class Descriptor {
public:
    explicit Descriptor(int opened) : number(opened) {
        if (number < 0) Fail(errno);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(number); }

    const int number;
};

/// Empty when the host is unknown.
AddressList LookUp(const ServerAddress& server, int flags) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    addrinfo* found = nullptr;
    if (getaddrinfo(server.host.c_str(), std::to_string(server.port).c_str(), &hints, &found) != 0) return nullptr;
    // The list frees itself through freeaddrinfo when its last owner goes.
    return {found, &freeaddrinfo};
}

AddressList Resolve(const ServerAddress& server, const std::stop_token& stop) {
    // A numeric address needs no name server, so this call can run on the current thread.
    if (AddressList numeric = LookUp(server, AI_NUMERICHOST)) return numeric;
    // Asking a name server cannot be interrupted, so that is left to a thread which nobody has to wait for.
    std::packaged_task<AddressList()> lookUp([server] { return LookUp(server, 0); });
    // A future from a packaged_task does not wait in its destructor, so a stop can leave at once.
    // The task holds its own copy of `server`, because the detached thread may outlive the
    // caller's.
    std::future<AddressList> answer = lookUp.get_future();
    std::thread(std::move(lookUp)).detach();
    while (answer.wait_for(kLookupPollTime) != std::future_status::ready) {
        if (stop.stop_requested()) Fail(ECANCELED);
    }
    if (AddressList named = answer.get()) return named;
    throw NetworkError("there is no such host");
}

}  // namespace

ServerAddress ServerAddress::Parse(std::string_view text, int defaultPort) {
    ServerAddress address{std::string(text), defaultPort};
    // The last colon starts the port, except in "[::1]", where it belongs to the address.
    // "[::1]:80" gives host ::1 and port 80; an IPv6 address without brackets would lose its last
    // group to the port.
    if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos && !text.ends_with(']')) {
        address.host = text.substr(0, colon);
        const char* end = text.data() + text.size();
        const auto [stopped, error] = std::from_chars(text.data() + colon + 1, end, address.port);
        if (error != std::errc() || stopped != end || address.port < 1 || address.port > kHighestPort) {
            throw NetworkError(fmt::format("'{}' does not end in a port number", text));
        }
    }
    if (address.host.starts_with('[') && address.host.ends_with(']')) {
        address.host = address.host.substr(1, address.host.size() - 2);
    }
    return address;
}

struct LineSocket::State {
    // If a stop was already requested, the callback runs right here, inside the constructor.
    // `stopSignal` is declared earlier and so is already open.
    explicit State(const std::stop_token& stop) : onStop(stop, [this] { eventfd_write(stopSignal.number, 1); }) {}

    void Connect(const addrinfo& address) {
        // Replaces, and thereby closes, the socket of an earlier attempt.
        link.emplace(socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (connect(link->number, address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS) Fail(errno);
        // A non-blocking connect finishes later: the socket then turns writable, and SO_ERROR
        // holds the outcome.
        Await(POLLOUT);
        int error = 0;
        socklen_t size = sizeof error;
        getsockopt(link->number, SOL_SOCKET, SO_ERROR, &error, &size);
        if (error != 0) Fail(error);
    }

    void Await(short event) const {
        std::array<pollfd, 2> watched{{{stopSignal.number, POLLIN, 0}, {link->number, event, 0}}};
        while (poll(watched.data(), watched.size(), -1) < 0) FailUnlessRetryable();
        // Nobody reads the eventfd, so it stays readable and every later wait fails at once too.
        // Errors on the socket also end the poll; the call that follows reports them.
        if (watched[0].revents != 0) Fail(ECANCELED);
    }

    void Receive() {
        Await(POLLIN);
        std::array<char, kMaxLineBytes> chunk;
        const ssize_t count = recv(link->number, chunk.data(), chunk.size(), 0);
        if (count == 0) throw NetworkError("the server closed the connection");
        if (count < 0) return FailUnlessRetryable();
        unread.append(chunk.data(), count);
    }

    // Must stay above `onStop`: members are destroyed in reverse order, so the callback is
    // unregistered before the descriptor it writes to is closed.
    Descriptor stopSignal{eventfd(0, EFD_CLOEXEC)};
    std::stop_callback<std::function<void()>> onStop;
    std::optional<Descriptor> link;
    std::string unread;
};

LineSocket::LineSocket(const ServerAddress& server, const std::stop_token& stop)
    : state(std::make_unique<State>(stop)) {
    const AddressList addresses = Resolve(server, stop);
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
        try {
            state->Connect(*address);
            return;
        } catch (const NetworkError&) {
            // Only the last address's failure reaches the caller. After a stop, the remaining
            // attempts fail in their first wait.
            if (!address->ai_next) throw;
        }
    }
}

// Defined here because the unique_ptr needs the complete State to delete it.
LineSocket::~LineSocket() = default;

std::string LineSocket::ReadLine() {
    std::string& unread = state->unread;
    bool tooLong = false;
    while (true) {
        const std::size_t end = unread.find('\n');
        // Without a line end, `end` is npos and the size of `unread` counts. Once that passes 8192
        // bytes, the pieces are thrown away as they arrive, which bounds the memory used.
        tooLong |= std::min(end, unread.size()) > kMaxLineBytes;
        if (end == std::string::npos) {
            if (tooLong) unread.clear();
            state->Receive();
            continue;
        }
        std::string line = unread.substr(0, end);
        unread.erase(0, end + 1);
        if (line.ends_with('\r')) line.pop_back();
        // What precedes this line end is the tail of an overlong line. It is dropped, the flag is
        // reset, and the search goes on with the next line.
        if (!std::exchange(tooLong, false)) return line;
    }
}

// Adds no line ending; the caller includes it.
void LineSocket::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        state->Await(POLLOUT);
        // MSG_NOSIGNAL turns a closed connection into an error instead of a SIGPIPE, which would
        // by default end the process.
        const ssize_t count = send(state->link->number, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count < 0) {
            FailUnlessRetryable();
        } else {
            bytes.remove_prefix(count);
        }
    }
}
