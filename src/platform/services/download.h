#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

struct DownloadLimits {
    std::chrono::milliseconds time = std::chrono::seconds(20);
    std::size_t bytes = std::size_t{16} << 20U;
};

/// Fetches an http, https or file address in the background, within the engine's DownloadLimits. Certificates are
/// verified, and a redirect leads only to the web. Destroying a download abandons it.
class Download {
public:
    explicit Download(std::string address);

    bool IsDone() const { return done.load(std::memory_order_acquire); }

    // Once it is done.
    /// Empty after a success.
    const std::string& Error() const { return error; }
    const std::string& Bytes() const { return bytes; }

private:
    void Fetch(const std::stop_token& stop, const std::string& address, DownloadLimits limits);

    std::string bytes;
    std::string error;
    std::atomic<bool> done = false;
    std::jthread worker;
};
