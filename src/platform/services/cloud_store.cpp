/*
 * Stores values as files named after their keys. Set writes at once, while Request only queues,
 * and AnswerRequests reads the files and calls back in the engine's Services phase.
 */
#include "platform/services/cloud_store.h"

#include <cstdlib>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/files.h"

// The path is fixed now, so a later change of working directory does not move the store. An empty
// one stays empty, since that means no store.
FolderCloudStore::FolderCloudStore(const std::filesystem::path& folder)
    : folder(folder.empty() ? folder : std::filesystem::absolute(folder)) {
    Engine::Current().EveryFrame(Phase::Services, {this, &FolderCloudStore::AnswerRequests});
}

std::filesystem::path FolderCloudStore::ConfiguredFolder() {
    const char* named = std::getenv("QUIET_RECALL_CLOUD_DIR");
    return named ? named : "";
}

void FolderCloudStore::Set(std::string_view key, std::string_view bytes) {
    if (folder.empty()) return;
    try {
        Service<Files>().Replace(folder / key, bytes);
    } catch (const FileError& error) {
        Log::Warning("The cloud folder was not updated: {}", error.what());
    }
}

void FolderCloudStore::Request(std::string_view key, Delegate<void(const Answer&)> onAnswer) {
    requests.push_back({std::string(key), std::move(onAnswer)});
}

void FolderCloudStore::AnswerRequests() {
    // The queue is emptied before the first answer, so a callback may call Request again without
    // disturbing this loop. Its answer comes in the next round.
    for (const PendingRequest& request : std::exchange(requests, {})) {
        RunGuarded([&] { request.onAnswer(Read(request.key)); }, [&] { return "answer to cloud key " + request.key; });
    }
}

CloudStore::Answer FolderCloudStore::Read(std::string_view key) const {
    if (folder.empty()) return std::nullopt;
    try {
        return Service<Files>().Read(folder / key);
    } catch (const FileError& error) {
        Log::Warning("The cloud folder cannot be read: {}", error.what());
        return std::nullopt;
    }
}
