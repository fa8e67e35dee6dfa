/*
 * Keeps a page's items, its selection and its links to neighbouring pages, and moves the highlight
 * among them. CollectItemObjects finds the scene objects first; AddItem and its relatives then
 * give each new item the next object in order. ownedItems holds each item made, while items lists
 * the ones that the keys step through by selectedIndex. Moves clear the old highlight through
 * UnhighlightAll, which also closes the option lists. Menu ticks clear a double highlight and keep
 * the prompt icons in step with the control scheme and with what confirm would press.
 */
#include "ui/framework/menu_page.h"

#include <fmt/core.h>

#include "foundation/game_object_util.h"
#include "foundation/scheduler.h"
#include "input/prompts/control_scheme_manager.h"
#include "menus/popups/popup_list.h"
#include "platform/scene/game_object.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/menu_names.h"
#include "ui/framework/press_pulse.h"
#include "ui/widgets/sprite_widget.h"

namespace {

constexpr int kMaxItems = 26;

void Dress(MenuItem& item, std::string_view captionKey, const ItemStyle& style) {
    if (!captionKey.empty()) item.SetCaption(Caption(captionKey));
    item.SetStyle(style);
}

}  // namespace

MenuPage::MenuPage(std::string name) : name(std::move(name)) {}

MenuPage::~MenuPage() {
    if (IsBuilt()) Scheduler::RemoveMenuTick({this, &MenuPage::ClearDoubleHighlight});
    Scheduler::RemoveMenuTick({this, &MenuPage::FollowControlScheme});
}

void MenuPage::CollectItemObjects() {
    if (!IsBuilt()) return;
    // The objects must be in place before BuildItems, because MakeItem hands them out.
    itemObjects = FindItemObjects();
    BuildItems();
    // Counted after building, so items listed or unlisted during it are taken into account. Loose
    // items are not part of the count.
    itemCount = static_cast<int>(items.size());
    Scheduler::AddMenuTick({this, &MenuPage::ClearDoubleHighlight});
}

std::vector<Ref<GameObject>> MenuPage::FindItemObjects() const {
    const Ref<GameObject> list = GetRoot()->FindChild(menu_names::kList);
    const Ref<GameObject> parent = GameObjectUtil::FindChild(list, menu_names::kItems);
    std::vector<Ref<GameObject>> found;
    // Tries Item0 to Item25 and passes over gaps: with only Item0 and Item2 present, Item2 lands
    // at position 1.
    for (int index = 0; index < kMaxItems; ++index) {
        const std::string itemName = fmt::format("{}{}", menu_names::kItemPrefix, index);
        if (const Ref<GameObject> object = GameObjectUtil::FindChild(parent, itemName)) found.push_back(object);
    }
    return found;
}

void MenuPage::OnDestroyed() {
    Scheduler::RemoveMenuTick({this, &MenuPage::ClearDoubleHighlight});
    Scheduler::RemoveMenuTick({this, &MenuPage::FollowControlScheme});
    // Needs itemObjects, so it comes before the clearing.
    ShowAllItemObjects();
    itemObjects.clear();
    // The list of references goes before the items themselves, and the items go before the option
    // lists that their actions refer to.
    items.clear();
    ownedItems.clear();
    outsideItems.clear();
    popups.clear();
    itemCount = selectedIndex = 0;
}

Ref<GameObject> MenuPage::NextItemObject() const {
    // The number of items made so far is the position of the next object. Once the objects run
    // out, further items get none and stay unavailable.
    return ownedItems.size() < itemObjects.size() ? itemObjects[ownedItems.size()] : nullptr;
}

MenuItem& MenuPage::MakeItem(Callback press, Callback highlight) {
    // Taken before the item is added, as adding it moves NextItemObject on by one.
    const Ref<GameObject> object = NextItemObject();
    // Each item is allocated on its own, so this reference, which the touch handler keeps, stays
    // valid when the vector grows.
    MenuItem& item = *ownedItems.emplace_back(std::make_unique<MenuItem>());
    item.Init(object, std::move(press), std::move(highlight));
    // Or a quick click would light it up beside the highlighted one, and the menu tick would unarm it before the
    // button came up.
    item.SetBeforeTouch({this, [this, &item] { UnhighlightOthers(item); }});
    return item;
}

MenuItem& MenuPage::AddItem(Callback press, Callback highlight) {
    return *items.emplace_back(&MakeItem(std::move(press), std::move(highlight)));
}

MenuItem& MenuPage::AddItem(std::string_view captionKey, const ItemStyle& style, Callback press) {
    MenuItem& item = AddItem(std::move(press));
    Dress(item, captionKey, style);
    return item;
}

MenuItem& MenuPage::AddLooseItem(std::string_view captionKey, const ItemStyle& style, Callback press) {
    MenuItem& item = MakeItem(std::move(press), nullptr);
    Dress(item, captionKey, style);
    return item;
}

MenuItem& MenuPage::AddPulsingItem(std::string_view captionKey, const ItemStyle& style, Callback action) {
    // NextItemObject is asked while the arguments are built, before AddItem makes the item, so the
    // pulse gets the very object that the item is about to take.
    return AddItem(captionKey, style, [object = NextItemObject(), action] { PressPulse({object}, action); });
}

PopupList& MenuPage::AddOptionItem(std::shared_ptr<PopupList> popup, std::string_view captionKey,
                                   const ItemStyle& style) {
    PopupList& list = *popups.emplace_back(std::move(popup));
    // The row has no press action, which makes Acts() false and hides the confirm hint; lighting
    // it opens the list instead.
    Dress(AddItem(nullptr, {&list, [&list] { OpenPopup(list); }}), captionKey, style);
    return list;
}

PopupList& MenuPage::AddCyclingItem(std::shared_ptr<PopupList> popup, std::string_view captionKey,
                                    const ItemStyle& style) {
    PopupList& list = *popups.emplace_back(std::move(popup));
    // The labels are looked up before AddItem below uses up the object. This list is not opened by
    // the highlight: a press steps it with CycleNext.
    const auto pulse = [&list, labels = LabelPair(NextItemObject())] {
        PressPulse({labels.text.GetGameObject(), labels.shadow.GetGameObject()}, {&list, &PopupList::CycleNext});
    };
    AddItem(captionKey, style, {&list, pulse});
    return list;
}

void MenuPage::SetListed(MenuItem& item, bool listed) {
    // Removing first keeps an item from being listed twice, and moves one that is listed again to
    // the end. It stays owned by the page either way.
    std::erase(items, &item);
    if (listed) items.push_back(&item);
}

void MenuPage::RefreshPromptIcons() {
    const ControlSchemeManager& prompts = ControlSchemeManager::GetInstance();
    const auto dress = [&prompts](const Ref<MenuItem>& item, const std::string& clip) {
        if (!item) return;
        item->PlayAnimation(clip);
        item->SetIconShown(prompts.ShowsGlyphs());
    };
    dress(defaultItem, prompts.GetText0());
    dress(backItem, prompts.GetText1());
    dress(actionItem, prompts.GetText2());
    promptsOnItems = true;
    promptScheme = prompts.GetScheme();
    Scheduler::AddMenuTick({this, &MenuPage::FollowControlScheme});
}

void MenuPage::FollowControlScheme() {
    if (!IsVisible()) return;
    if (ControlSchemeManager::GetInstance().GetScheme() != promptScheme) {
        if (promptsOnItems) RefreshPromptIcons();
        SetFooterIcons();
    }
    // Done at each tick on a visible page, since the highlight can change what confirm does
    // without any change of scheme.
    OfferConfirmIfItActs(GetRoot()->FindPath("List/Footer"));
    if (!promptsOnItems) return;
    // The confirm key shown on the default item says that it presses that item: while the keys, the pad or the
    // pointer have lit another, confirm presses that one instead.
    const MenuInputFocus& focus = MenuInputFocus::Instance();
    const Ref<MenuItem> confirmed = focus.Listens() ? focus.WouldPress(MenuPress::Confirm) : nullptr;
    // When confirm would press nothing, or input is not being listened to, the icon stays lit.
    if (defaultItem) defaultItem->SetIconOut(confirmed && confirmed != defaultItem);
}

void MenuPage::SetFooterIcons() {
    const Ref<GameObject> footer = GetRoot()->FindPath("List/Footer");
    if (!footer) return;
    const ControlSchemeManager& prompts = ControlSchemeManager::GetInstance();
    SpriteWidget(footer->FindPath("Confirm/Icon")).SetSprite(prompts.GetText0());
    SpriteWidget(footer->FindPath("Back/Icon")).SetSprite(prompts.GetText1());
    footer->SetActive(prompts.ShowsGlyphs());
    OfferConfirmIfItActs(footer);
    // Wherever the page hangs, its hints lie along the bottom of the screen.
    footer->SetPosition({0, 0, footer->Position().z});
    // Prompts on the items may be older than the hints, and are brought up to date with them at the next tick.
    if (!promptsOnItems) promptScheme = prompts.GetScheme();
    Scheduler::AddMenuTick({this, &MenuPage::FollowControlScheme});
}

void MenuPage::OfferConfirmIfItActs(const Ref<GameObject>& hints) {
    const Ref<GameObject> confirm = hints ? hints->FindChild(menu_names::kConfirmHint) : nullptr;
    if (confirm) confirm->SetActive(!MenuInputFocus::Instance().ConfirmIsIdle());
}

void MenuPage::MoveSelection(int direction) {
    // With nothing lit, the player has not seen where the selection stands: the first move shows that item rather
    // than the one past it, which would pass over an item never seen lit. A page with a default item shows, by its
    // key, what confirm presses, and the keys go on from there as ever.
    if (GetHighlightedIndex() < 0 && !GetDefaultItem() && selectedIndex >= 0 && selectedIndex < itemCount &&
        items[selectedIndex]->IsUsable()) {
        HighlightItem(selectedIndex);
        OnSelectionChanged(selectedIndex);
        MenuItem::PlayClick();
        return;
    }
    // Asked before the highlight is cleared, because LeadsOnWithin starts from the lit item.
    // Moving forward enters the next page at its first usable item, moving back enters the
    // previous one at its last.
    const Ref<MenuPage>& beyond = direction > 0 ? pageAfter : pageBefore;
    if (beyond && !LeadsOnWithin(direction)) {
        UnhighlightAll();
        beyond->Focus();
        if (direction > 0) {
            beyond->HighlightFirstUsable();
        } else {
            beyond->HighlightLastUsable();
        }
        beyond->OnSelectionChanged(beyond->selectedIndex);
        MenuItem::PlayClick();
        return;
    }
    if (itemCount == 0) return;
    UnhighlightAll();
    const int end = direction > 0 ? itemCount - 1 : 0;
    do {
        // Unusable items are passed over: from 1, with 2 locked and 3 usable, a forward move
        // lights 3. After StartFromTop the selection is -1, so the first forward move tries 0. The
        // body runs before the end is checked, so a selection already at the end is still tried.
        selectedIndex = std::clamp(selectedIndex + direction, 0, itemCount - 1);
        if (items[selectedIndex]->IsUsable()) {
            items[selectedIndex]->Highlight();
            OnSelectionChanged(selectedIndex);
            MenuItem::PlayClick();
            return;
        }
    } while (selectedIndex != end);

    // Reached when no item tried on the way to the end was usable. Of items 0 to 3, with the
    // selection on 1 and both 2 and 3 locked, a forward move comes round to 0.
    if (direction > 0) {
        HighlightFirstUsable();
    } else {
        HighlightLastUsable();
    }
}

bool MenuPage::LeadsOnWithin(int direction) const {
    const int lit = GetHighlightedIndex();
    // The search starts one step past the lit item, or past the selection if none is lit. With
    // item 1 of four lit, a forward move looks at 2 and 3.
    for (int index = (lit < 0 ? selectedIndex : lit) + direction; index >= 0 && index < itemCount; index += direction) {
        if (items[index]->IsUsable()) return true;
    }
    return false;
}

Ref<MenuItem> MenuPage::OwnOrShared(Ref<MenuItem> MenuPage::*role) const {
    // The page's own item wins, then the nearest earlier page that has one, then the nearest later
    // page. One back item can so serve several joined pages.
    if (this->*role) return this->*role;
    for (const MenuPage* page = pageBefore.Get(); page; page = page->pageBefore.Get()) {
        if (page->*role) return page->*role;
    }
    for (const MenuPage* page = pageAfter.Get(); page; page = page->pageAfter.Get()) {
        if (page->*role) return page->*role;
    }
    return nullptr;
}

void MenuPage::SetSelectedIndex(int index) {
    // The first and last positions are refused, and the selection then stays as it was. Of five
    // items, 1 to 3 are accepted; with fewer than three items, none is.
    if (index >= 1 && index <= itemCount - 2) selectedIndex = index;
}

void MenuPage::HighlightItem(int index) {
    // Clearing comes first, since it closes the option lists and lighting the item may open its
    // own.
    UnhighlightAll();
    selectedIndex = index;
    items.at(index)->Highlight();
}

void MenuPage::HighlightFirstUsable() {
    UnhighlightAll();
    for (int index = 0; index < itemCount; ++index) {
        if (items[index]->IsUsable()) return HighlightItem(index);
    }
}

void MenuPage::HighlightLastUsable() {
    UnhighlightAll();
    for (int index = itemCount - 1; index >= 0; --index) {
        if (items[index]->IsUsable()) return HighlightItem(index);
    }
    // With nothing usable the selection returns to 0, whereas HighlightFirstUsable leaves it where
    // it stood.
    selectedIndex = 0;
}

void MenuPage::ResetSelection() {
    UnhighlightAll();
    selectedIndex = 0;
}

void MenuPage::UnhighlightAll() {
    // The items that navigation skips as well: back, default and action items are the page's too.
    for (const auto& item : ownedItems) item->Unhighlight();
    CloseAllPopups();
    MenuInputFocus::Instance().SetPopup(nullptr);
}

void MenuPage::UnhighlightOthers(const MenuItem& touched) {
    if (!FollowsHighlightRules(touched)) return;
    const auto isOther = [&](const auto& item) {
        return item.get() != &touched && item->IsHighlighted() && FollowsHighlightRules(*item);
    };
    // Clears only when another item is lit: touching the one lit item again must not close its
    // open list.
    if (std::ranges::any_of(ownedItems, isOther)) UnhighlightAll();
}

bool MenuPage::FollowsHighlightRules(const MenuItem& item) const {
    // Items in outsideItems may be lit beside another one without either being cleared by the
    // double highlight checks.
    return std::ranges::find(outsideItems, &item) == outsideItems.end();
}

void MenuPage::OpenPopup(PopupList& list) {
    MenuInputFocus::Instance().SetPopup(list);
    list.Open();
}

void MenuPage::CloseAllPopups() {
    for (const auto& popup : popups) popup->Close();
}

void MenuPage::ReloadPopups() {
    for (const auto& popup : popups) {
        popup->Load();
        // Also for the lists that show nothing more when asked: a label must not keep a value that is no longer stored.
        popup->ShowText(popup->GetSelectedOption());
    }
}

void MenuPage::ClearDoubleHighlight() {
    const auto counts = [this](const auto& item) { return item->IsHighlighted() && FollowsHighlightRules(*item); };
    // With two lit, all are cleared rather than one chosen. selectedIndex is kept for the next
    // move.
    if (std::ranges::count_if(ownedItems, counts) > 1) UnhighlightAll();
}

int MenuPage::GetHighlightedIndex() const {
    const auto found = std::ranges::find_if(items, &MenuItem::IsHighlighted);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

Ref<MenuItem> MenuPage::GetHighlightedItem() const {
    // Such an item lights up only under the pointer or where the page sends the keys, beside the list's own choice:
    // it is the one that confirm means.
    for (const auto& item : ownedItems) {
        if (item->IsHighlighted() && !FollowsHighlightRules(*item)) return *item;
    }
    // A lit loose item that is not in outsideItems is not found here, so confirm falls back to the
    // default item.
    const int index = GetHighlightedIndex();
    return index < 0 ? nullptr : items[index];
}

void MenuPage::ShowAllItemObjects() {
    for (const Ref<GameObject>& object : itemObjects) GameObjectUtil::SetActive(object, true);
}

void MenuPage::HideAllItemObjects() {
    for (const Ref<GameObject>& object : itemObjects) GameObjectUtil::SetActive(object, false);
}

void MenuPage::SetCaption(std::string_view key) {
    LabelPair(GameObjectUtil::FindChild(GetRoot(), menu_names::kTitle)).SetCaption(key);
}

void MenuPage::Focus() {
    MenuInputFocus::Instance().SetTarget(this);
}

void MenuPage::LeadOnTo(MenuPage& next) {
    // Both directions are set, as moves and the search for shared items read the links either way.
    pageAfter = next;
    next.pageBefore = this;
}

std::vector<const MenuPage*> MenuPage::GetJoinedPages() const {
    const MenuPage* first = this;
    while (first->pageBefore && first->pageBefore.Get() != this) first = first->pageBefore.Get();
    std::vector<const MenuPage*> pages;
    // Stopping at a page already collected ends the walk when the pages form a ring. For pages 1,
    // 2 and 3 in a ring, asking page 2 walks back to 3 and returns 3, 1, 2.
    for (const MenuPage* page = first; page && std::ranges::find(pages, page) == pages.end();
         page = page->pageAfter.Get())
        pages.push_back(page);
    return pages;
}

void MenuPage::StartFromTop() {
    UnhighlightAll();
    // One before the first item, so a forward move lands on item 0 even on a page with a default
    // item; after ResetSelection such a page would go on to item 1.
    selectedIndex = -1;
}
