#pragma once

#include <memory>

#include "platform/services/workshop/workshop_types.h"

NAMED_ENUM(WorkshopItemState, Listed = 1, Downloading = 2, Ready = 3, Broken = 4);

/// The game's record of one community level.
class WorkshopItem {
public:
    /// Follows the name of the item's folder.
    static constexpr std::string_view kLevelFile = "/level.yaml";

    WorkshopItem(const ItemDetails& details, std::string previewAddress);
    /// A local level, which is ready whatever its state.
    WorkshopItem(ItemId id, std::string title, std::string description, std::string previewAddress, UserId owner,
                 std::string extraText);

    /// Takes the bits of item_state. Only a freshly listed record changes state; it may ask the client for a download,
    /// or to drop an installation that lacks its level.
    void UpdateState(std::uint32_t stateBits, const std::optional<std::string>& installFolder = std::nullopt);
    void SetReady() { state = WorkshopItemState::Ready; }
    void MarkInstalled();
    WorkshopItemState GetState() const { return state; }
    bool IsReady() const { return state == WorkshopItemState::Ready || local; }
    /// Whether it is not broken.
    bool IsNotState4() const { return state != WorkshopItemState::Broken; }
    /// Whether it is a local level.
    bool GetFlag() const { return local; }
    bool IsOwnedByUser() const;

    bool IsVotedUp() const { return vote > 0; }
    bool IsVotedDown() const { return vote < 0; }
    void SetVotedUp() { vote = 1; }
    void SetVotedDown() { vote = -1; }
    /// Goes by the sign; 0 keeps the vote.
    void SetVote(int count);

    /// The number that the profile knows the level by: the low 32 bits of the id.
    int GetLevelId() const { return static_cast<std::int32_t>(id); }

    ItemId id;
    std::string title;
    std::string description;
    std::string previewAddress;
    /// Empty until the download has arrived.
    std::string folder;
    std::string extraText;

private:
    UserId owner;
    WorkshopItemState state = WorkshopItemState::Listed;
    bool local = false;
    int vote = 0;
};

using WorkshopItemPtr = std::shared_ptr<WorkshopItem>;
using WorkshopItemList = std::vector<WorkshopItemPtr>;
