#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/named_enum.h"

using AppId = std::uint32_t;
using UserId = std::uint64_t;
using ItemId = std::uint64_t;
using CallHandle = std::uint64_t;
using QueryHandle = std::uint64_t;
using UpdateHandle = std::uint64_t;

/// No app, item, call, query or update has this number.
inline constexpr std::uint32_t kInvalidId = 0;

NAMED_ENUM(ServiceResult, Ok = 1, NoConnection = 3, InvalidParameter = 8, FileNotFound = 9, IoFailure = 37);

NAMED_ENUM(ItemFileType, Community = 0, Guide = 9);
NAMED_ENUM(ItemVisibility, Public = 0, FriendsOnly = 1, Private = 2);
NAMED_ENUM(UpdateStatus, Invalid = 0, Open = 1, Committing = 5);

namespace item_state {

inline constexpr std::uint32_t kSubscribed = 1;
inline constexpr std::uint32_t kInstalled = 4;
inline constexpr std::uint32_t kNeedsUpdate = 8;

}  // namespace item_state

using KeyValueTags = std::multimap<std::string, std::string>;

struct ItemDetails {
    ItemId id = kInvalidId;
    ServiceResult result = ServiceResult::Ok;
    ItemFileType fileType = ItemFileType::Community;
    AppId creatorApp = kInvalidId;
    AppId consumerApp = kInvalidId;
    std::string title;
    std::string description;
    UserId owner = kInvalidId;
    std::int64_t timeCreated = 0;
    std::int64_t timeUpdated = 0;
    std::int64_t timeAddedToUserList = 0;
    ItemVisibility visibility = ItemVisibility::Private;
    bool banned = false;
    bool accepted = true;
    bool tagsTruncated = false;
    /// Separated by commas.
    std::string tags;
    std::uint64_t file = kInvalidId;
    std::uint64_t previewFile = kInvalidId;
    std::string fileName;
    std::uint64_t fileSize = 0;
    std::uint64_t previewFileSize = 0;
    std::string address;
    int votesUp = 0;
    int votesDown = 0;
    float score = 0;
    int childCount = 0;
};

/// One item that a query found. What the query did not ask for stays empty.
struct QueryResult {
    ItemDetails details;
    std::string previewAddress;
    std::string metadata;
    std::vector<ItemId> children;
    int subscriptions = 0;
    std::vector<std::string> additionalPreviews;
    KeyValueTags keyValueTags;
};

NAMED_ENUM(QueryOrder, Newest, BestVoted);

/// What a query looks for. A filter that is left empty lets everything through.
struct ItemQuery {
    std::optional<std::uint32_t> publisherAccount;
    std::optional<AppId> consumerApp;
    std::vector<ItemId> ids;
    QueryOrder order = QueryOrder::Newest;
    int page = 1;

    std::vector<std::string> requiredTags;
    std::vector<std::string> excludedTags;
    bool matchAnyTag = false;
    KeyValueTags requiredKeyValueTags;
    std::string searchText;
    std::string fileName;
    std::string language;
    /// Only items that changed within so many days.
    std::optional<int> trendDays;
    /// Sending the query again within so many seconds gives its earlier answer.
    int cacheSeconds = 0;

    bool returnKeyValueTags = false;
    bool returnLongDescription = false;
    bool returnMetadata = false;
    bool returnChildren = false;
    bool returnAdditionalPreviews = false;
    bool returnTotalOnly = false;
};

/// The changes to one item that are submitted together. What is left empty stays as it is.
struct ItemUpdate {
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<std::string> language;
    std::optional<std::string> metadata;
    std::optional<ItemVisibility> visibility;
    std::optional<std::vector<std::string>> tags;
    std::optional<std::filesystem::path> contentFolder;
    std::optional<std::filesystem::path> previewFile;
    std::vector<std::string> removedKeys;
    KeyValueTags addedKeyValueTags;
};

struct Progress {
    std::uint64_t bytesDone = 0;
    std::uint64_t bytesTotal = 0;
};

struct InstallInfo {
    std::uint64_t sizeOnDisk = 0;
    std::string folder;
    std::int64_t timeStamp = 0;
};
