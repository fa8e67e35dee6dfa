/*
 * Holds at most one listening socket and one link on the loopback interface. Accept and Connect
 * hang up the old link, which also clears the heard text, so that text always belongs to the
 * present connection. Listen has to come before Accept, and a link before Send or Heard is of use.
 */
#include "integrations/test_peer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace {

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

}  // namespace

TestPeer::~TestPeer() {
    HangUp();
    if (listener >= 0) close(listener);
}

int TestPeer::Listen() {
    listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Port 0 asks the system for a free one, and getsockname below reads back which it was.
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, general, size) != 0 || listen(listener, SOMAXCONN) != 0) throw std::runtime_error("no port");
    getsockname(listener, general, &size);
    return ntohs(address.sin_port);
}

bool TestPeer::Accept() {
    const int accepted = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    // The old link is given up only once a new one is there, so a vain call changes nothing.
    if (accepted < 0) return false;
    HangUp();
    link = accepted;
    return true;
}

bool TestPeer::Connect(int port) {
    HangUp();
    link = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(port);
    return connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

void TestPeer::HangUp() {
    if (link >= 0) close(link);
    link = -1;
    heard.clear();
}

std::size_t TestPeer::Send(std::string_view bytes) const {
    // A full buffer or a broken link gives -1, which counts as 0 bytes sent. MSG_NOSIGNAL keeps a
    // closed far end from killing the test with SIGPIPE.
    return std::max<ssize_t>(0, send(link, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL));
}

const std::string& TestPeer::Heard() {
    char chunk[4096];
    // Reads until nothing is waiting (-1) or the far end has closed (0). What was heard before is
    // kept in both cases.
    for (ssize_t count; (count = recv(link, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;) heard.append(chunk, count);
    return heard;
}
