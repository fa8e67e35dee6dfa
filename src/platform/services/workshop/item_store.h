#pragma once

#include <stdexcept>

#include "platform/services/workshop/workshop_types.h"

/// Why the store turned a request down.
class StoreError : public std::runtime_error {
public:
    StoreError(ServiceResult result, const std::string& reason) : std::runtime_error(reason), result(result) {}

    ServiceResult result;
};

/// An item's record, with what the one local user has done about it.
struct StoredItem {
    ItemId id = kInvalidId;
    ItemFileType fileType = ItemFileType::Community;
    AppId app = kInvalidId;
    UserId owner = kInvalidId;
    std::string title;
    std::string description;
    std::string language;
    std::string metadata;
    std::string changeNote;
    ItemVisibility visibility = ItemVisibility::Private;
    std::vector<std::string> tags;
    KeyValueTags keyValueTags;
    std::vector<ItemId> children;
    std::int64_t created = 0;
    std::int64_t updated = 0;
    /// Counts the uploads of content, so 0 is none.
    int revision = 0;

    int installedRevision = 0;
    bool subscribed = false;
    std::int64_t subscribedAt = 0;
    bool favourite = false;
    /// 1 up, -1 down, 0 none.
    int vote = 0;
};

/// The workshop's folder. items/ID holds item.xml, content/, preview.png and any further pictures in previews/;
/// installed/ID is the downloaded copy of the content. A refusal is a StoreError, and the disk's own errors pass
/// through.
class ItemStore {
public:
    explicit ItemStore(std::filesystem::path folder) : folder(std::move(folder)) {}

    bool Has(ItemId id) const;
    StoredItem Load(ItemId id) const;
    /// By id. A damaged record is reported and left out.
    std::vector<StoredItem> LoadAll() const;
    void Save(const StoredItem& item) const;
    ItemId UnusedId() const;

    /// Copies the update's files in and changes `item` to match; saving it is up to the caller.
    void Apply(const ItemUpdate& update, StoredItem& item) const;
    void Install(StoredItem& item) const;
    void Uninstall(StoredItem& item) const;

    QueryResult Describe(const StoredItem& item, const ItemQuery& query) const;
    std::filesystem::path ContentFolder(ItemId id) const { return ItemFolder(id) / "content"; }
    std::filesystem::path InstallFolder(ItemId id) const { return folder / "installed" / std::to_string(id); }
    /// 0 when there is no such folder.
    static std::uint64_t SizeOf(const std::filesystem::path& tree);

private:
    std::filesystem::path ItemFolder(ItemId id) const { return folder / "items" / std::to_string(id); }
    std::filesystem::path RecordFile(ItemId id) const { return ItemFolder(id) / "item.xml"; }
    std::filesystem::path PreviewFile(ItemId id) const { return ItemFolder(id) / "preview.png"; }
    std::vector<ItemId> Ids() const;

    std::filesystem::path folder;
};
