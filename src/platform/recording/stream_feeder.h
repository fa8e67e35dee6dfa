#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "platform/recording/descriptor.h"

/// Sends bytes down a socket from a thread of its own, so that a slow reader never holds up the frame.
/// Once the reader has gone, whatever is sent is dropped.
class StreamFeeder {
public:
    explicit StreamFeeder(Descriptor socket);
    /// Drops what has not been sent.
    ~StreamFeeder();

    void Send(std::span<const std::byte> bytes);
    /// Sends the last block once more, at no cost in memory.
    void Repeat();
    /// Ends the stream after what is waiting.
    void Finish();
    /// Repeats do not count.
    std::size_t BlocksWaiting() const;

private:
    struct Block {
        /// Empty for the block that was sent before.
        std::vector<std::byte> bytes;
        int times = 1;
    };

    void Run();
    bool Write(std::span<const std::byte> bytes) const;

    Descriptor socket;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::deque<Block> waiting;
    /// A buffer that has been sent, kept for the next block.
    std::vector<std::byte> spare;
    bool finishing = false;
    std::thread thread;
};
