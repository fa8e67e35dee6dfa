/*
 * Finds the remote XML file that fits this version by trying one address after another. Init fills
 * a queue of candidates and TryNext takes them from the front; a failed request or a text that is
 * not XML leads back to TryNext, and the first good answer ends the search. WebRequest runs the
 * download as a coroutine and hands the outcome to one of two callbacks. The progress lives in the
 * Search service, which Init must fill before TryNext can use its request.
 */
#include "foundation/web/remote_config.h"

#include <fmt/core.h>

#include <charconv>
#include <pugixml.hpp>

#include "foundation/scene_names.h"
#include "foundation/web/platform_config.h"
#include "platform/core/random.h"
#include "platform/core/service.h"
#include "platform/scene/coroutine.h"
#include "platform/scene/game_object.h"
#include "platform/services/download.h"

namespace {

constexpr std::string_view kSuffix = ".xml";

struct Search {
    Ref<WebRequest> request;
    std::deque<std::string> candidates;
    std::string current;
    bool ready = false;
};

/// Major, minor and patch; what is missing or unreadable is 0.
std::array<int, 3> VersionNumbers(std::string_view text) {
    std::array<int, 3> numbers{};
    for (int& number : numbers) {
        const std::string_view part = text.substr(0, text.find('.'));
        // A part counts only when from_chars reads it to its end: "2.4b.1" gives 2, 0 and 1. A
        // number too large for int leaves the 0 it started with.
        if (std::from_chars(part.data(), part.data() + part.size(), number).ptr != part.data() + part.size())
            number = 0;
        text.remove_prefix(std::min(part.size() + 1, text.size()));
    }
    return numbers;
}

}  // namespace

void WebRequest::Get(const std::string& address, Delegate<void(const std::string&)> success, Callback failure) {
    download = std::make_shared<Download>(address);
    onSuccess = std::move(success);
    onFailure = std::move(failure);
    Begin();
}

void WebRequest::Begin() {
    if (started || !Object().ActiveInHierarchy()) return;
    started = true;
    StartCoroutine(AwaitDownload());
}

Coroutine WebRequest::AwaitDownload() {
    // The wait comes before the first check, so the callbacks run a frame later at the earliest,
    // even for a download that is done at once.
    do {
        co_await Wait::NextFrame();
    } while (!download->IsDone());
    OnComplete();
}

void WebRequest::OnComplete() {
    // The callback may call Get, as TryNext does, and that replaces the download. This copy keeps
    // the bytes alive until the callback returns.
    const std::shared_ptr<Download> finished = download;
    const bool succeeded = finished->Error().empty();
    if (succeeded ? !onSuccess : !onFailure) return;
    // Cleared before the callback runs, or Begin would refuse a request made from within it.
    started = false;
    if (succeeded) {
        onSuccess(finished->Bytes());
    } else {
        onFailure();
    }
}

void RemoteConfig::Init() {
    const Ref<GameObject> object = GameObject::Create("RemoteConfig", GameObject::Find(names::kSceneRoot));
    Service<Search>() = {object->AddComponent<WebRequest>(), BuildCandidates()};
    TryNext();
}

bool RemoteConfig::IsReady() {
    return Service<Search>().ready;
}

std::deque<std::string> RemoteConfig::BuildCandidates() {
    const PlatformConfig& config = PlatformConfig::Values();
    const auto [majorNumber, minorNumber, patch] = VersionNumbers(config.versionText);
    std::vector<std::string> templates{config.primaryTemplate};
    templates.insert(templates.end(), config.addressTemplates.begin(), config.addressTemplates.end());
    std::deque<std::string> candidates;
    for (std::string& base : templates) {
        if (base.empty()) continue;
        for (std::size_t at = 0; (at = base.find(kSuffix, at)) != std::string::npos;) base.erase(at, kSuffix.size());
        // For version 2.4.1 the template "base.xml" gives "base-2.4.1.xml" and then
        // "base-2.4.xml", so the file for the exact patch is tried before the one all patches
        // share.
        candidates.push_back(fmt::format("{}-{}.{}.{}{}", base, majorNumber, minorNumber, patch, kSuffix));
        candidates.push_back(fmt::format("{}-{}.{}{}", base, majorNumber, minorNumber, kSuffix));
    }
    return candidates;
}

void RemoteConfig::TryNext() {
    auto& search = Service<Search>();
    // When the queue runs out the search just ends, and IsReady stays false.
    if (search.candidates.empty()) return;
    search.current = search.candidates.front();
    search.candidates.pop_front();
    // The random query keeps caches on the way from answering.
    search.request->Get(fmt::format("{}?r={:f}", search.current, Random::Value()), &OnLoaded, &OnFailed);
}

void RemoteConfig::OnLoaded(const std::string& text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size()) || !document.document_element()) return TryNext();
    PlatformConfig::Values().acceptedAddress = Service<Search>().current;
    Service<Search>().ready = true;
}
