/*
 * Passes blocks from the caller to a writing thread through a queue guarded by one mutex. The
 * writer lets go of the lock while it sends, so callers do not wait for the socket. Used buffers
 * come back through `spare`, which lets Send fill one again instead of allocating.
 */
#include "platform/recording/stream_feeder.h"

#include <sys/socket.h>

#include <cerrno>

// The thread is the last member, so Run finds all the others constructed.
StreamFeeder::StreamFeeder(Descriptor socket) : socket(std::move(socket)), thread(&StreamFeeder::Run, this) {}

StreamFeeder::~StreamFeeder() {
    // Also wakes a write that the reader is keeping waiting.
    shutdown(socket.Get(), SHUT_RDWR);
    Finish();
    thread.join();
}

void StreamFeeder::Send(std::span<const std::byte> bytes) {
    const std::lock_guard lock(mutex);
    spare.assign(bytes.begin(), bytes.end());
    waiting.push_back({std::exchange(spare, {})});
    changed.notify_one();
}

void StreamFeeder::Repeat() {
    const std::lock_guard lock(mutex);
    // A block still waiting is counted up: one Send and two Repeats give times 3. With none
    // waiting, an empty block stands for the bytes in `current`.
    if (waiting.empty()) {
        waiting.emplace_back();
    } else {
        ++waiting.back().times;
    }
    changed.notify_one();
}

void StreamFeeder::Finish() {
    const std::lock_guard lock(mutex);
    finishing = true;
    changed.notify_one();
}

std::size_t StreamFeeder::BlocksWaiting() const {
    const std::lock_guard lock(mutex);
    return waiting.size();
}

void StreamFeeder::Run() {
    std::vector<std::byte> current;
    bool open = true;
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return finishing || !waiting.empty(); });
        if (waiting.empty()) break;
        Block block = std::move(waiting.front());
        waiting.pop_front();
        if (!block.bytes.empty()) spare = std::exchange(current, std::move(block.bytes));

        lock.unlock();
        // After a failed write the blocks are still taken off, so the queue cannot pile up.
        for (int sent = 0; open && sent < block.times; ++sent) open = Write(current);
        lock.lock();
    }
    shutdown(socket.Get(), SHUT_WR);
}

bool StreamFeeder::Write(std::span<const std::byte> bytes) const {
    while (!bytes.empty()) {
        const ssize_t written = send(socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}
