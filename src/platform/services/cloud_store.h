#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/callback.h"

/// Named values that a player's devices share.
class CloudStore {
public:
    /// Nothing when the store has no such value, or cannot be reached.
    using Answer = std::optional<std::string>;

    virtual ~CloudStore() = default;

    /// A failure is logged, and the old value stays.
    virtual void Set(std::string_view key, std::string_view bytes) = 0;
    /// Answers once, on a later frame.
    virtual void Request(std::string_view key, Delegate<void(const Answer&)> onAnswer) = 0;
};

/// Keeps each value as a file in a folder, which the player may keep in step between machines by any means.
/// Without a folder it stores nothing and every answer is empty.
class FolderCloudStore final : public CloudStore, public Tracked {
public:
    explicit FolderCloudStore(const std::filesystem::path& folder);
    /// What QUIET_RECALL_CLOUD_DIR names; empty when that is unset.
    static std::filesystem::path ConfiguredFolder();

    void Set(std::string_view key, std::string_view bytes) override;
    void Request(std::string_view key, Delegate<void(const Answer&)> onAnswer) override;

private:
    struct PendingRequest {
        std::string key;
        Delegate<void(const Answer&)> onAnswer;
    };

    void AnswerRequests();
    Answer Read(std::string_view key) const;

    std::filesystem::path folder;
    std::vector<PendingRequest> requests;
};
