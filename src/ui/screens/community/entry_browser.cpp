/*
 * Fills a browser panel with the rows of one of three workshop lists and shows the description and
 * picture of the selected row. Fetching the lists, opening a tab and loading a picture are steps
 * on one action queue, so they run one after another. SelectTab replaces the rows in one go, while
 * PruneEntries thins them without a rebuild. `selected` is a second pointer to a row in `entries`,
 * so it has to be dropped when that row is destroyed. Bind must come first, because the other
 * methods use the parts it finds.
 */
#include "ui/screens/community/entry_browser.h"

#include <fmt/core.h>

#include "platform/core/unicode.h"
#include "platform/scene/game_object.h"
#include "platform/widgets/row_grid.h"
#include "platform/widgets/scroll_bar.h"
#include "platform/widgets/toggle.h"
#include "ui/screens/community/community_shared.h"

namespace {

/// Lists that have not come by then are taken as they are.
constexpr int kListPatienceFrames = 120;
constexpr std::string_view kLocalMarker = "* ";

}  // namespace

void EntryBrowser::Bind(const Ref<GameObject>& browserPanel, int previewSortingOrder) {
    panel = browserPanel;
    const Ref<GameObject> view = panel->FindPath("List/View");
    grid = view->FindChild("Grid")->GetComponent<RowGrid>();
    // Stays hidden until SelectTab has filled it.
    grid->Object().SetActive(false);
    loadingNote = view->FindChild("Loading");
    emptyNote = view->FindChild("Empty");
    for (int tab = 0; tab < kTabCount; ++tab) {
        tabButtons[tab] =
            Wire(fmt::format("Tab{}", tab), {&owner, [this, tab] { SelectTab(static_cast<WorkshopTab>(tab)); }});
        headers[tab] = grid->Object().FindChild(fmt::format("Header{}", tab));
    }
    scrollBar = panel->FindPath("List/Bar")->GetComponent<ScrollBar>();
    scrollSteps = {Wire("List/Bar/Up", {&owner, [this] { ScrollStep(Scroll::Up); }}),
                   Wire("List/Bar/Down", {&owner, [this] { ScrollStep(Scroll::Down); }})};
    description = NguiTextLabel(panel->FindPath("Detail/Description"));
    preview = PreviewPicture(panel->FindPath("Preview/Holder"), previewSortingOrder);
}

Ref<Button> EntryBrowser::Wire(std::string_view path, Callback action) const {
    const Ref<Button> button = panel->FindPath(path)->GetComponent<Button>();
    button->onClick.Add(std::move(action));
    return button;
}

void EntryBrowser::Enqueue(const std::function<void()>& step) {
    queue.Enqueue({&owner, step});
}

void EntryBrowser::QueueListRequest() {
    Enqueue(&WorkshopClient::RequestLists);
    // The counter lives in the closure, so each request starts its own patience at zero. The wait
    // ends when the lists are ready, when the client is unavailable, or at the 120th poll.
    queue.EnqueueUntil([frames = 0]() mutable {
        return WorkshopClient::ListsReady() || !WorkshopClient::IsAvailable() || ++frames >= kListPatienceFrames;
    });
}

void EntryBrowser::QueueOpenTab(WorkshopTab tab) {
    Enqueue([this] { SetLoadingNoteVisible(true); });
    QueueListRequest();
    Enqueue([this] { SetLoadingNoteVisible(false); });
    Enqueue([this, tab] { SelectTab(tab); });
}

void EntryBrowser::QueueRefresh() {
    QueueListRequest();
    Enqueue([this] { PruneEntries(); });
}

// The selection is cleared while its row still exists, because ClearSelection switches off that
// row's toggle. The tabs stay disabled until ApplyTabButtonStates runs.
void EntryBrowser::ClearEntries() {
    ResetScrollBar();
    ClearSelection();
    DiscardEntries();
    HideHeaders();
    SetLoadingNoteVisible(false);
    emptyNote->SetActive(false);
    grid->Reposition();
    DisableTabs();
}

void EntryBrowser::DiscardEntries() {
    for (const EntryPtr& entry : std::exchange(entries, {})) entry->DestroyObject();
}

// Unlike ClearSelection this does not touch the row's toggle, so it can follow DiscardEntries,
// when the rows' objects have been destroyed.
void EntryBrowser::ForgetSelection() {
    selected = nullptr;
    description.SetText({});
    OnDetailsChanged(nullptr);
}

void EntryBrowser::HideHeaders() {
    for (const Ref<GameObject>& header : headers) header->SetActive(false);
}

void EntryBrowser::SetLoadingNoteVisible(bool visible) {
    loadingNote->SetActive(visible);
}

// The current tab has to be set before the calls below, since the button states, the choice of
// items and the labels all depend on it. The grid is shown and laid out once the rows are in.
void EntryBrowser::SelectTab(WorkshopTab tab) {
    ClearEntries();
    currentTab = tab;
    ApplyTabButtonStates();
    headers.at(ToInt(tab))->SetActive(true);
    BuildList();
    LabelEntries();
    // Or the list, once its loading note has gone, would look as if it had not come.
    emptyNote->SetActive(entries.empty());
    grid->Object().SetActive(true);
    grid->Reposition();
    OnTabBuilt();
}

// An item without a title is left out of every tab. The popular tab also asks for a picture
// address and ignores the flag. The other tabs leave out flagged items, except that the subscribed
// tab keeps them where the subclass shows local levels.
bool EntryBrowser::Lists(const WorkshopItem& item) const {
    if (item.title.empty()) return false;
    if (currentTab == WorkshopTab::Popular) return !item.previewAddress.empty();
    return !item.GetFlag() || (currentTab == WorkshopTab::Subscribed && ShowsLocalLevels());
}

void EntryBrowser::BuildList() {
    using Naming = WorkshopItemView::Naming;
    const bool firstTab = currentTab == WorkshopTab::Popular;
    int rowIndex = firstTab ? 0 : 1;
    for (const WorkshopItemPtr& item : WorkshopClient::GetList(currentTab)) {
        // Counts before the skip, so an item that is left out still uses up its index. If the
        // second popular item is null, the rows get 1 and 3; on the other tabs the first item gets
        // 2.
        ++rowIndex;
        if (!item || !Lists(*item)) continue;
        const EntryPtr entry =
            std::make_shared<WorkshopItemView>(item, *grid, rowIndex, firstTab ? Naming::FromZero : Naming::FromOne);
        entry->AddButton(*this);
        // Captures a plain pointer, because a shared one in the row's own toggle would keep the
        // row alive through itself. The shared pointer is recovered at the click.
        entry->selection->onClick.Add(
            {entry.get(), [this, row = entry.get()] { OnEntryClicked(row->shared_from_this()); }});
        entries.push_back(entry);
    }
}

// Numbers the rows by their place in `entries`, without the gaps of the row indices. Each label is
// made afresh from the title, so this can be repeated after rows have gone. A flagged second row
// called Castle on the subscribed tab reads "#2 * CASTLE".
void EntryBrowser::LabelEntries() {
    int number = 0;
    for (const EntryPtr& entry : entries) {
        const bool marked = currentTab == WorkshopTab::Subscribed && entry->item->GetFlag();
        entry->label.SetText(
            unicode::ToUpper(fmt::format("#{} {}{}", ++number, marked ? kLocalMarker : "", entry->item->title)));
    }
}

void EntryBrowser::SetTabCollidersEnabled(bool enabled) {
    for (const Ref<Button>& button : tabButtons) SetClickable(button, enabled);
}

void EntryBrowser::DisableTabs() {
    SetTabCollidersEnabled(false);
    for (const Ref<Button>& button : tabButtons) button->SetState(ButtonLook::Disabled);
}

void EntryBrowser::PressNextTab(int direction) {
    // Adding the count keeps the remainder from going negative: from tab 0 to the left, (0 - 1 +
    // 3) % 3 gives 2.
    const Ref<Button>& next = tabButtons.at((ToInt(currentTab) + direction + kTabCount) % kTabCount);
    if (IsClickable(*next)) next->Click();
}

// Compares addresses, so it matches the button's own object and not a child of it.
bool EntryBrowser::IsTabOrScrollStep(const GameObject& object) const {
    const auto is = [&](const Ref<Button>& button) { return &button->Object() == &object; };
    return std::ranges::any_of(tabButtons, is) || std::ranges::any_of(scrollSteps, is);
}

void EntryBrowser::ApplyTabButtonStates() {
    for (const Ref<Button>& button : tabButtons) {
        const bool current = button == tabButtons.at(ToInt(currentTab));
        SetClickable(button, !current);
        button->SetState(current ? ButtonLook::Pressed : ButtonLook::Normal);
    }
}

// `selected` is null before the toggle is switched off, so code set off by that change already
// sees no selection. The toggle is checked too, as the row may have lost it.
void EntryBrowser::ClearSelection() {
    DestroyPreview();
    if (const EntryPtr entry = std::exchange(selected, nullptr); entry && entry->selection)
        entry->selection->SetOn(false);
    description.SetText({});
    OnDetailsChanged(nullptr);
}

void EntryBrowser::SelectEntry(const EntryPtr& entry) {
    ClearSelection();
    MarkSelected(entry);
}

// Leaves an earlier selection's toggle on; SelectEntry is the one that clears it first. Null
// selects nothing.
void EntryBrowser::MarkSelected(const EntryPtr& entry) {
    if (!entry) return;
    entry->selection->SetOn(true);
    ShowEntryDetails(entry);
}

void EntryBrowser::DeselectOtherEntries(const WorkshopItemView& entry) {
    for (const EntryPtr& other : entries) {
        // Rows are told apart by their objects' names, so two rows with the same name would both
        // stay on.
        if (other->root->Name() != entry.root->Name()) other->selection->SetOn(false);
    }
}

void EntryBrowser::ShowEntryDetails(const EntryPtr& entry) {
    selected = entry;
    // The row counts as selected even if its details are held back. An override of ShowsDetailsOf
    // must still refuse null, because the item is read right below.
    if (!ShowsDetailsOf(entry->item.get())) return;
    description.SetText(unicode::ToUpper(entry->item->description));
    OnDetailsChanged(entry->item.get());
    // A picture still on its way has wait and set-up steps in the queue that would otherwise act
    // on the new one. Clearing drops whatever else is queued as well.
    if (previewPending) {
        queue.Clear();
        DestroyPreview();
    }
    Enqueue([this] { CreatePreview(); });
    queue.EnqueueUntil({&owner, [this] { return PreviewReady(); }});
    Enqueue([this] { SetUpPreview(); });
}

void EntryBrowser::CreatePreview() {
    // The selection may have been cleared between the queueing of this step and its turn.
    if (!selected || !selected->item) return;
    preview.Create(selected->item->previewAddress);
    previewPending = true;
}

void EntryBrowser::SetUpPreview() {
    preview.SetUp();
    previewPending = false;
}

void EntryBrowser::CopyEntryToggles(const WorkshopItemView& entry) {
    for (const EntryPtr& other : entries) {
        if (other->item->id == entry.item->id) other->CopyVotesFrom(entry);
    }
}

void EntryBrowser::ResetScrollBar() {
    scrollBar->SetValue(0);
}

// The direction's value is its sign: with a step of 0.1, Up takes the bar from 0.5 to 0.4.
void EntryBrowser::ScrollStep(Scroll direction) {
    if (scrollBar->CanScroll())
        scrollBar->SetValue(scrollBar->Value() + static_cast<float>(direction) * ScrollStepSize());
}

// The rows' records are swapped before the question is put, so a row that is in the list answers
// from its new record. Null records in the client's list are passed over.
bool EntryBrowser::IsEntryReady(const WorkshopItemView& entry) {
    for (const WorkshopItemPtr& item : WorkshopClient::GetListA()) {
        for (const EntryPtr& shown : entries) {
            if (item && shown->item->id == item->id) shown->item = item;
        }
    }
    return entry.item->IsReady();
}

void EntryBrowser::PruneEntries() {
    // Indexed by the tab's number, so the order of the tests has to follow that of WorkshopTab.
    const auto belongs =
        std::array{&WorkshopClient::KeepTestB, &WorkshopClient::IsSubscribed, &WorkshopClient::KeepTestA}.at(
            ToInt(currentTab));
    // Moves the old rows out and puts back those that belong, which keeps their order.
    for (const EntryPtr& entry : std::exchange(entries, {})) {
        if (belongs(entry->item->id)) {
            entries.push_back(entry);
            continue;
        }
        // Has to come before the row is destroyed, since it switches off the row's toggle and
        // removes its picture.
        if (entry == selected) ClearSelection();
        entry->DestroyObject();
    }
    for (const WorkshopItemPtr& item : WorkshopClient::GetListA()) {
        for (const EntryPtr& shown : entries) {
            // Copies just the folder into the record the row already has, whereas IsEntryReady
            // replaces the whole record.
            if (item && shown->item->id == item->id) shown->item->folder = item->folder;
        }
    }
    RenumberListB();
}

void EntryBrowser::RenumberListB() {
    // Only the subscribed list counts its rows, and it may have lost some.
    if (currentTab == WorkshopTab::Subscribed) LabelEntries();
    grid->Reposition();
}
