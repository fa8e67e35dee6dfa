/*
 * Turns the state bits and the files on disk into the record's one state, and asks the client for
 * the download or removal that follows from it. A record that has left Listed is not judged again;
 * it becomes ready through MarkInstalled or SetReady.
 */
#include "integrations/workshop/workshop_item.h"

#include "integrations/workshop/workshop_client.h"
#include "platform/core/log.h"
#include "platform/services/workshop/workshop_service.h"

WorkshopItem::WorkshopItem(const ItemDetails& details, std::string previewAddress)
    : id(details.id),
      title(details.title),
      description(details.description),
      previewAddress(std::move(previewAddress)),
      owner(details.owner) {}

WorkshopItem::WorkshopItem(ItemId id, std::string title, std::string description, std::string previewAddress,
                           UserId owner, std::string extraText)
    : id(id),
      title(std::move(title)),
      description(std::move(description)),
      previewAddress(std::move(previewAddress)),
      extraText(std::move(extraText)),
      owner(owner),
      local(true) {}

void WorkshopItem::UpdateState(std::uint32_t stateBits, const std::optional<std::string>& installFolder) {
    // Comes before the check of the state, so that a record already downloading still learns its
    // folder.
    if (installFolder) folder = *installFolder;
    if (state != WorkshopItemState::Listed) return;
    std::error_code unreadable;
    // With the error code, a path that cannot be read counts as absent instead of throwing.
    const bool present = std::filesystem::is_regular_file(folder + std::string(kLevelFile), unreadable);

    if ((stateBits & item_state::kNeedsUpdate) && present) {
        state = WorkshopItemState::Downloading;
        WorkshopClient::Download(id);
    } else if (!(stateBits & item_state::kInstalled)) {
        // Only the state is set here; the client is asked for a download only for an outdated
        // level.
        state = WorkshopItemState::Downloading;
    } else if (present) {
        state = WorkshopItemState::Ready;
    } else {
        state = WorkshopItemState::Broken;
        WorkshopClient::Unsubscribe(id);
    }
}

void WorkshopItem::MarkInstalled() {
    Log::Info("Installed the workshop item {}", id);
    SetReady();
}

bool WorkshopItem::IsOwnedByUser() const {
    return owner == WorkshopService::kLocalUser;
}

void WorkshopItem::SetVote(int count) {
    if (count > 0) SetVotedUp();
    if (count < 0) SetVotedDown();
}
