#pragma once

#include <memory>
#include <string>
#include <vector>

#include "input/prompts/control_scheme_manager.h"
#include "ui/framework/menu_dialog.h"
#include "ui/framework/menu_item.h"

class PopupList;

/// A list of items that keys and pad move through, on the prefab pages/`name`. A subclass makes the items:
///
///     void BuildItems() override {
///         AddOption<MusicVolumePopup>(menu_texts::kMusicVolume, item_styles::kStandard);
///         SetBackItem(AddItem(menu_texts::kBack, item_styles::kStandard, {this, &SoundPage::Back}));
///     }
///
/// Pages hang under the menu root, not under their screen: whoever shows one also hides it.
class MenuPage : public MenuDialog {
public:
    explicit MenuPage(std::string name);
    ~MenuPage() override;

    /// These two stop at a usable end, and wrap round past an unusable one.
    void SelectNext() { MoveSelection(1); }
    void SelectPrevious() { MoveSelection(-1); }
    /// Ignores the first and the last index, and highlights nothing.
    void SetSelectedIndex(int index);
    int GetSelectedIndex() const { return selectedIndex; }

    void HighlightFirstUsable();
    void HighlightLastUsable();
    /// Lights nothing, and takes the selection back to the first item, from which the next move starts.
    void ResetSelection();
    /// Also closes the page's option lists.
    void UnhighlightAll();
    /// The pointer and the keys may each have highlighted an item.
    void ClearDoubleHighlight();

    /// These four may be empty. Cancel presses the back item, and confirm the default one when none is highlighted.
    /// A page that keys share with others borrows the back, default and action items that it lacks from them.
    Ref<MenuItem> GetHighlightedItem() const;
    Ref<MenuItem> GetBackItem() const { return OwnOrShared(&MenuPage::backItem); }
    Ref<MenuItem> GetDefaultItem() const { return OwnOrShared(&MenuPage::defaultItem); }
    Ref<MenuItem> GetActionItem() const { return OwnOrShared(&MenuPage::actionItem); }
    /// The navigable items.
    const std::vector<MenuItem*>& GetItems() const { return items; }
    /// Whether it is a loose item that the page lights itself, outside its highlight rules.
    bool KeepsOutsideList(const MenuItem& item) const { return !FollowsHighlightRules(item); }

    void SetHorizontal() { horizontal = true; }
    bool IsHorizontal() const { return horizontal; }
    void ShowAllItemObjects();
    void HideAllItemObjects();
    /// Writes the key's text into the page's title, if it has one.
    void SetCaption(std::string_view key);
    /// Sends keys and pad to this page.
    void Focus();
    /// Lets keys and pad go on from this page's last item to the first of `next`, and back again, so that pages
    /// drawn one below the other are walked as one list.
    void LeadOnTo(MenuPage& next);
    /// The pages that keys walk as one list with this one, first to last, this one among them.
    std::vector<const MenuPage*> GetJoinedPages() const;
    /// Highlights nothing, and lets the next move of either way start at the first item.
    void StartFromTop();

protected:
    virtual void BuildItems() {}
    /// After keys or pad have moved the selection.
    virtual void OnSelectionChanged(int /*index*/) {}
    /// Takes the level list's entry number, which counts from 1.
    virtual void OnEntryHighlighted(int /*number*/) {}
    /// Never run.
    virtual void SparePageHook() {}
    virtual void CollectItemObjects();
    /// The objects that the items take, in the order of navigation: by default the prefab's List/Items/Item0 and on.
    virtual std::vector<Ref<GameObject>> FindItemObjects() const;
    void Configure() override { Setup(PrefabKind::Page, name); }
    void OnBuilt() override { CollectItemObjects(); }
    void OnDestroyed() override;

    /// Each of these takes the next item object of the prefab. An empty key keeps the prefab's caption.
    MenuItem& AddItem(Callback press, Callback highlight = nullptr);
    MenuItem& AddItem(std::string_view captionKey, const ItemStyle& style, Callback press);
    /// An item that navigation passes by: it answers to the pointer, or to the input of its role.
    MenuItem& AddLooseItem(std::string_view captionKey, const ItemStyle& style, Callback press);
    /// An item whose action follows a press pulse, as is the touch edition's way.
    MenuItem& AddPulsingItem(std::string_view captionKey, const ItemStyle& style, Callback action);
    /// An item whose option list opens while it is highlighted.
    template <class Popup>
    Popup& AddOption(std::string_view captionKey, const ItemStyle& style) {
        return static_cast<Popup&>(AddOptionItem(std::make_shared<Popup>(NextItemObject()), captionKey, style));
    }
    /// An item that steps its option list each time it is pressed.
    template <class Popup>
    Popup& AddCyclingOption(std::string_view captionKey, const ItemStyle& style) {
        return static_cast<Popup&>(AddCyclingItem(std::make_shared<Popup>(NextItemObject()), captionKey, style));
    }

    void SetBackItem(MenuItem& item) { backItem = item; }
    void SetDefaultItem(MenuItem& item) { defaultItem = item; }
    void SetActionItem(MenuItem& item) { actionItem = item; }
    /// Shows on each of those three the key or button that presses it, where there is one to show. From then on they
    /// follow the device: a pad picked up while the page is open names its buttons.
    void RefreshPromptIcons();
    /// The same for the hints along the bottom of the screen, if the page has them: without a key or button to name,
    /// they are hidden. They too follow the device from then on.
    void SetFooterIcons();
    /// Hints offer confirm only while it does something: on an option's row, which left and right step, it does not.
    static void OfferConfirmIfItActs(const Ref<GameObject>& hints);
    /// Lets a loose item join the list, beyond the reach of navigation, or leave it again.
    void SetListed(MenuItem& item, bool listed);
    /// A loose item that is no part of the page's highlight rules: a touch on it leaves the page's highlight alone, it
    /// is not counted as a second highlight, and while it is lit, confirm presses it.
    void KeepOutsideList(const MenuItem& item) { outsideItems.push_back(&item); }

    void HighlightItem(int index);
    /// -1 when there is none.
    int GetHighlightedIndex() const;
    /// Hands left, right and cancel to the list.
    static void OpenPopup(PopupList& list);
    void CloseAllPopups();
    /// Shows the stored values again, which another page may have changed.
    void ReloadPopups();

private:
    Ref<GameObject> NextItemObject() const;
    MenuItem& MakeItem(Callback press, Callback highlight);
    PopupList& AddOptionItem(std::shared_ptr<PopupList> popup, std::string_view captionKey, const ItemStyle& style);
    PopupList& AddCyclingItem(std::shared_ptr<PopupList> popup, std::string_view captionKey, const ItemStyle& style);
    void MoveSelection(int direction);
    /// Whether a move that way finds a usable item on this page.
    bool LeadsOnWithin(int direction) const;
    Ref<MenuItem> OwnOrShared(Ref<MenuItem> MenuPage::*role) const;
    void UnhighlightOthers(const MenuItem& touched);
    bool FollowsHighlightRules(const MenuItem& item) const;
    void FollowControlScheme();

    std::string name;
    std::vector<Ref<GameObject>> itemObjects;
    std::vector<std::unique_ptr<MenuItem>> ownedItems;
    std::vector<MenuItem*> items;
    std::vector<const MenuItem*> outsideItems;
    std::vector<std::shared_ptr<PopupList>> popups;
    Ref<MenuItem> backItem;
    Ref<MenuItem> defaultItem;
    Ref<MenuItem> actionItem;
    /// The pages that keys reach past either end of this one.
    Ref<MenuPage> pageBefore;
    Ref<MenuPage> pageAfter;
    int itemCount = 0;
    int selectedIndex = 0;
    bool horizontal = false;
    /// The scheme whose prompts the three items, or the hints along the bottom, show.
    InputScheme promptScheme = InputScheme::Keyboard;
    bool promptsOnItems = false;
};
