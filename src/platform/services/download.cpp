/*
 * Fetches one address with curl on a thread of its own. Receive gathers the reply up to a limit,
 * and Fetch leaves either the bytes or an error. `done` is set last, with release order, so a
 * thread that reads it with acquire order and finds it true also sees the result.
 */
#include "platform/services/download.h"

#include <curl/curl.h>

#include <memory>

#include "platform/core/service.h"

namespace {

constexpr long kMostRedirects = 5;
constexpr int kPollMs = 1000;

struct Sink {
    std::string& bytes;
    std::size_t limit;
};

std::size_t Receive(char* data, std::size_t /*size*/, std::size_t count, void* target) {
    Sink& sink = *static_cast<Sink*>(target);
    // Returning less than `count` makes curl stop with a write error. With 900 bytes held and a
    // limit of 1000, another 200 are refused, while 100 still fit.
    if (sink.bytes.size() + count > sink.limit) return 0;
    sink.bytes.append(data, count);
    return count;
}

}  // namespace

Download::Download(std::string address) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    // The limits are looked up here, on the caller's thread, and the worker gets its own copy.
    worker =
        std::jthread([this, address = std::move(address), limits = Service<DownloadLimits>()](std::stop_token stop) {
            Fetch(stop, address, limits);
            done.store(true, std::memory_order_release);
        });
}

void Download::Fetch(const std::stop_token& stop, const std::string& address, DownloadLimits limits) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), &curl_easy_cleanup);
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> runner(curl_multi_init(), &curl_multi_cleanup);
    Sink sink{bytes, limits.bytes};
    curl_easy_setopt(request.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the line above: a file may be asked for directly, but no redirect can lead to
    // one.
    curl_easy_setopt(request.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request.get(), CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(request.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &sink);

    curl_multi_add_handle(runner.get(), request.get());
    {
        // Wakes the poll below, so that a stop need not wait out its 1000 ms.
        const std::stop_callback wake(stop, [&runner] { curl_multi_wakeup(runner.get()); });
        int running = 0;
        while (curl_multi_perform(runner.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
            curl_multi_poll(runner.get(), nullptr, 0, kPollMs, nullptr);
        }
    }
    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(runner.get(), &queued);
    // No message means the transfer was stopped before its end. The code is copied because
    // `outcome` does not outlive the removal below.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(runner.get(), request.get());
    if (result == CURLE_OK) return;
    error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
    // A reply cut short is dropped, so an error comes with no bytes.
    bytes.clear();
}
