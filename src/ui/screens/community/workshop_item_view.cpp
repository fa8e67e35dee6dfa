/*
 * Builds one row of a level list and runs what its buttons start. A vote is shown on the toggles,
 * handed to the owning browser and then sent to the WorkshopClient. A subscription becomes a chain
 * of steps on the WorkshopBrowserScreen's queue, which calls the client, waits and refreshes the
 * list, and goes on to play when the browser's button asked for it. AddButton has to come before
 * votes and subscriptions, because it sets the owner and finds the toggles.
 */
#include "ui/screens/community/workshop_item_view.h"

#include <fmt/core.h>

#include "foundation/game_object_util.h"
#include "platform/tween/tween.h"
#include "platform/widgets/row_grid.h"
#include "platform/widgets/toggle.h"
#include "ui/framework/menu_names.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/transition_overlay.h"
#include "ui/screens/community/community_shared.h"
#include "ui/screens/community/workshop_browser_screen.h"
#include "ui/screens/community/workshop_status_screen.h"

namespace {

const PrefabName kRowPrefab{"community/row"};
constexpr float kSpinSeconds = 2;
constexpr Vec3 kFullTurn{0, 0, 360};

// Counted from zero, index 5 gives "0_4" and 25 gives "2_24", but 12 takes the other form and
// gives "2-12". Counted from one, 5 gives "1-5".
std::string RowName(int index, WorkshopItemView::Naming naming) {
    const int tens = index / 10;
    if (naming == WorkshopItemView::Naming::FromZero && tens != 1) return fmt::format("{}_{}", tens, index - 1);
    return fmt::format("{}-{}", tens + 1, index);
}

/// Stands a new row over the grid's last one, until its owner repositions the grid.
Ref<GameObject> AddRow(const RowGrid& grid) {
    // Taken before the new row joins the grid. With three rows of height 40 the new one goes to y
    // = -80, with one or none to 0.
    const int before = grid.RowCount();
    const Ref<GameObject> row = GameObjectUtil::InstantiatePrefab(kRowPrefab, grid.Object());
    row->SetLocalPosition({-grid.GetCellWidth() / 2, before > 1 ? -(before - 1) * grid.GetRowHeight() : 0, 0});
    row->SetLocalScale(Vec3(1));
    return row;
}

WorkshopBrowserScreen& Browser() {
    return *ScreenManager::Get<WorkshopBrowserScreen>();
}

void Cover() {
    ScreenManager::GetOverlay()->Cover();
}

}  // namespace

WorkshopItemView::WorkshopItemView(WorkshopItemPtr item, RowGrid& grid, int rowIndex, Naming naming)
    : item(std::move(item)), root(AddRow(grid)), selection(root->GetComponent<Toggle>()) {
    root->SetName(RowName(rowIndex, naming));
}

// A row without a selection toggle gets no owner and no buttons. The handlers come last and
// through the queue, when the toggles already show the item's state.
void WorkshopItemView::AddButton(EntryBrowser& browser) {
    if (!selection) return;
    owner = &browser;
    BindToggles();
    CreateLabel();
    queue.Enqueue({this, &WorkshopItemView::AttachHandlers});
}

void WorkshopItemView::DestroyObject() {
    // Inactive at once, so that the grid closes up in this frame.
    GameObjectUtil::SetActive(root, false);
    GameObjectUtil::Destroy(root);
}

void WorkshopItemView::BindToggles() {
    const auto bind = [this](std::string_view name, bool on) {
        const Ref<Toggle> toggle = GameObjectUtil::FindChildComponent<Toggle>(root, name);
        toggle->SetOn(on);
        toggle->Object().SetActive(!item->GetFlag());
        return toggle;
    };
    voteUp = bind("VoteUp", item->IsVotedUp());
    voteDown = bind("VoteDown", item->IsVotedDown());
    subscribe = bind("Subscribe", IsSubscribed());
    // A vote that is on cannot be clicked off; choosing the opposite one replaces it. The
    // subscribe toggle stays clickable both ways.
    for (const Ref<Toggle>& vote : {voteUp, voteDown}) SetClickable(vote, !vote->IsOn());
}

void WorkshopItemView::CreateLabel() {
    label = NguiTextLabel(root->FindChild(menu_names::kCaption));
}

void WorkshopItemView::AttachHandlers() {
    if (!root) return;
    voteUp->onClick.Add({this, &WorkshopItemView::OnVoteUp});
    voteDown->onClick.Add({this, &WorkshopItemView::OnVoteDown});
    subscribe->onClick.Add({this, [this] { ToggleSubscription(Source::Row); }});
}

void WorkshopItemView::OnVoteUp() {
    if (ShowVote(*voteUp, *voteDown)) WorkshopClient::VoteUp(item->id);
}

void WorkshopItemView::OnVoteDown() {
    if (ShowVote(*voteDown, *voteUp)) WorkshopClient::VoteDown(item->id);
}

// Reads the toggle after the click has flipped it. Both votes are settled before the owner is
// handed the row, so it finds the new state.
bool WorkshopItemView::ShowVote(Toggle& chosen, Toggle& opposite) {
    if (!chosen.IsOn()) return false;
    SetClickable(chosen, false);
    opposite.SetOn(false);
    SetClickable(opposite, true);
    owner->SelectEntry(shared_from_this());
    owner->CopyEntryToggles(*this);
    return true;
}

void WorkshopItemView::CopyVotesFrom(const WorkshopItemView& other) {
    for (const auto vote : {&WorkshopItemView::voteUp, &WorkshopItemView::voteDown}) {
        (this->*vote)->SetOn((other.*vote)->IsOn());
        SetClickable(this->*vote, IsClickable(*(other.*vote)));
    }
}

void WorkshopItemView::StartSpinner() {
    Tween::To(Tweened::LocalRotation(subscribe->Object()), kFullTurn, kSpinSeconds)
        .Relative()
        .With(Ease::Linear)
        .Loops(Tween::kEndless);
}

void WorkshopItemView::StopSpinner() {
    // The endless tween never stops by itself, and killing it leaves the button at whatever angle
    // it had reached.
    Tween::Kill(subscribe->Object());
    subscribe->Object().SetLocalEulerAngles({});
}

void WorkshopItemView::ToggleSubscription(Source source) {
    SetClickable(subscribe, false);
    StartSpinner();
    // The click has already flipped the toggle, so this is the state the player wants, not the old
    // one.
    const bool subscribing = subscribe->IsOn();
    const bool fromButton = source == Source::BrowserButton;
    // Captured by the steps, so that the view lives until they have run, even if its list has
    // dropped it.
    const EntryPtr self = shared_from_this();
    WorkshopBrowserScreen& browser = Browser();
    ActionQueue& steps = browser.GetQueue();
    // May capture by reference, as it is used only during this call. The actions run after the
    // call has returned, so they capture by value.
    const auto step = [&](auto action) { steps.Enqueue({&browser, action}); };

    step([self] { self->owner->SetTabCollidersEnabled(false); });
    step([subscribing] {
        WorkshopStatusScreen::SetMessage(subscribing ? status_texts::kSubscribing : status_texts::kUnsubscribing);
    });
    if (subscribing && fromButton) {
        step(&Cover);
        steps.EnqueueWait(kCoverFrames);
    }
    step([self, subscribing] { subscribing ? self->Subscribe() : self->Unsubscribe(); });
    steps.EnqueueUntil({&browser, [self, subscribing] {
                            return subscribing ? self->owner->IsEntryReady(*self) : self->item->IsReady();
                        }});
    step([self] { self->owner->QueueRefresh(); });
    step(&WorkshopStatusScreen::ClearMessage);
    step([self] { self->owner->SetTabCollidersEnabled(true); });
    if (fromButton) {
        // QueuePlay adds its steps when this one runs, so they go behind the two queued below: the
        // button is enabled and the spinner stopped before the level starts.
        step([self] { self->QueuePlay(); });
        step(&WorkshopBrowserScreen::EnableSubscribeButton);
    }
    step([self] {
        // The view can outlast its object, so the toggle may be gone by now.
        if (!self->subscribe) return;
        if (self->subscribe->IsOn()) SetClickable(self->subscribe, true);
        self->StopSpinner();
    });
}

// A ready level loads at once, and one for which IsNotState4 is false is abandoned. For the rest,
// three more steps subscribe, wait and load; when QueuePlay got here, they go behind its clearing
// of the message.
void WorkshopItemView::Play() {
    if (item->IsReady()) return WorkshopBrowserScreen::LoadCommunityLevel();
    if (!item->IsNotState4()) return Browser().AbandonAction();
    WorkshopBrowserScreen& browser = Browser();
    browser.GetQueue().Enqueue({&browser, [self = shared_from_this()] { self->Subscribe(); }});
    browser.GetQueue().EnqueueUntil({&browser, [self = shared_from_this()] { return self->item->IsReady(); }});
    browser.GetQueue().Enqueue({&browser, &WorkshopBrowserScreen::LoadCommunityLevel});
}

void WorkshopItemView::QueuePlay() {
    WorkshopBrowserScreen& browser = Browser();
    ActionQueue& steps = browser.GetQueue();
    steps.Enqueue({&browser, &Cover});
    steps.Enqueue({&browser, [] { WorkshopStatusScreen::SetMessage(status_texts::kStarting); }});
    steps.EnqueueWait(kCoverFrames);
    steps.Enqueue({&browser, [self = shared_from_this()] { self->Play(); }});
    steps.Enqueue(&WorkshopStatusScreen::ClearMessage);
}
