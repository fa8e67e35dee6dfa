#pragma once

#include "foundation/action_queue.h"
#include "integrations/workshop/workshop_client.h"
#include "ui/widgets/ngui_text_label.h"

class EntryBrowser;
class RowGrid;
class Toggle;

/// The row of one community level in a list: its title, which selects it, and buttons to vote and subscribe.
/// Its flows run on the WorkshopBrowserScreen's queue, whoever owns the row, and may outlast its object.
class WorkshopItemView final : public Tracked, public std::enable_shared_from_this<WorkshopItemView> {
public:
    enum class Naming { FromZero = 0, FromOne = 1 };
    /// Whether a subscription was asked for on the row, or with the browser's own button, which goes on to play.
    enum class Source { Row, BrowserButton };

    WorkshopItemView(WorkshopItemPtr item, RowGrid& grid, int rowIndex, Naming naming);

    /// The buttons answer from the next frame on. `browser` has to outlive the row's object.
    void AddButton(EntryBrowser& browser);
    void DestroyObject();

    bool IsSubscribed() const { return WorkshopClient::IsSubscribed(item->id); }
    void Subscribe() { WorkshopClient::Subscribe(item->id); }
    void Unsubscribe() { WorkshopClient::Unsubscribe(item->id); }
    /// Subscribes or unsubscribes, as the subscribe toggle says.
    void ToggleSubscription(Source source);
    /// Loads the level, after subscribing to one that is not ready.
    void Play();
    /// The same from behind the overlay.
    void QueuePlay();

    void OnVoteUp();
    void OnVoteDown();
    void CopyVotesFrom(const WorkshopItemView& other);

    WorkshopItemPtr item;
    Ref<GameObject> root;
    Ref<Toggle> selection;
    Ref<Toggle> voteUp;
    Ref<Toggle> voteDown;
    Ref<Toggle> subscribe;
    NguiTextLabel label;

private:
    void BindToggles();
    void CreateLabel();
    void AttachHandlers();
    /// False when the click has switched the vote off.
    bool ShowVote(Toggle& chosen, Toggle& opposite);
    void StartSpinner();
    void StopSpinner();

    EntryBrowser* owner = nullptr;
    ActionQueue queue;
};

using EntryPtr = std::shared_ptr<WorkshopItemView>;
