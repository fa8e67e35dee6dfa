#pragma once

#include "foundation/action_queue.h"
#include "platform/services/workshop/workshop_service.h"

/// A level as it is published. Its folder holds the two things that WorkshopPublisher names.
struct LevelPackage {
    std::string folder;
    std::vector<std::string> tags;
    std::string title;
    std::string description;
};

/// Makes a workshop item of a level's folder, or brings one up to date.
class WorkshopPublisher final : public Tracked {
public:
    static constexpr const char* kLanguage = "english";
    static constexpr const char* kContentSuffix = "/content";
    static constexpr const char* kPreviewSuffix = "/preview.png";

    /// Creates the item, fills it and subscribes to it, over the next frames.
    void Upload(const LevelPackage& level);
    void UpdateExisting(ItemId id, const LevelPackage& level);

    void CreateItem();
    void UpdateItem(ItemId id, const LevelPackage& level);
    bool IsCreated() const { return created; }
    bool IsSubmitted() const { return submitted; }
    ItemId GetPublishedFileId() const { return itemId; }
    /// Also empties the two events.
    void Reset();

    /// Both are raised for a failure too.
    Event<> itemCreated;
    Event<> itemSubmitted;

private:
    void OnCreateItemResult(const replies::Created& reply);
    void OnSubmitItemUpdateResult(const replies::Submitted& reply);

    ItemId itemId = kInvalidId;
    UpdateHandle updateHandle = kInvalidId;
    ReplyListener<replies::Created> createResult{{this, &WorkshopPublisher::OnCreateItemResult}};
    ReplyListener<replies::Submitted> submitResult{{this, &WorkshopPublisher::OnSubmitItemUpdateResult}};
    bool created = false;
    bool submitted = false;
    ActionQueue queue;
};
