#pragma once

#include <array>
#include <functional>

#include "ui/screens/community/preview_picture.h"
#include "ui/screens/community/workshop_item_view.h"

class Button;
class ScrollBar;

/// What the two lists of community levels share, on the prefab community/browser: three tabs, the rows of the current
/// one, and the description and picture of the selected row.
class EntryBrowser {
public:
    virtual ~EntryBrowser() = default;

    /// Builds the tab's rows from the client's list as it is now.
    void SelectTab(WorkshopTab tab);
    const std::vector<EntryPtr>& GetEntries() const { return entries; }
    void SetTabCollidersEnabled(bool enabled);

    /// May be null.
    const EntryPtr& GetSelectedEntry() const { return selected; }
    void ClearSelection();
    void SelectEntry(const EntryPtr& entry);
    void MarkSelected(const EntryPtr& entry);
    /// Gives every row of the same level the votes that this one shows.
    void CopyEntryToggles(const WorkshopItemView& entry);

    /// First gives each row the newest record of its level.
    bool IsEntryReady(const WorkshopItemView& entry);
    /// Fetches the lists again, and drops the rows that have left them.
    void QueueRefresh();
    void PruneEntries();

    ActionQueue& GetQueue() { return queue; }

protected:
    enum class Scroll { Up = -1, Down = 1 };

    void Bind(const Ref<GameObject>& browserPanel, int previewSortingOrder);
    /// The button at that path below the panel, with the action added to its clicks.
    Ref<Button> Wire(std::string_view path, Callback action) const;

    /// Shows the loading note until the lists have come or are given up on, and then selects the tab.
    void QueueOpenTab(WorkshopTab tab);
    /// Also hides the headers and the notes, and disables the tabs.
    void ClearEntries();
    /// Only destroys the rows.
    void DiscardEntries();
    /// Selects nothing and empties the details, leaving the rows and the picture as they are.
    void ForgetSelection();
    void HideHeaders();
    void DisableTabs();
    /// Presses the tab beside the current one, one to the right or the left, round the row; while the tabs are
    /// disabled, nothing.
    void PressNextTab(int direction);
    /// One of the tab buttons, or of the two that scroll the list by a step.
    bool IsTabOrScrollStep(const GameObject& object) const;
    void DeselectOtherEntries(const WorkshopItemView& entry);
    void ShowEntryDetails(const EntryPtr& entry);
    void DestroyPreview() { preview.Destroy(); }
    void ScrollStep(Scroll direction);

    virtual void OnEntryClicked(const EntryPtr& entry) = 0;
    virtual void OnTabBuilt() {}
    /// Null when the selection has been cleared.
    virtual void OnDetailsChanged(const WorkshopItem* /*item*/) {}
    /// Whether a selected row shows its description and picture; the item may be null.
    virtual bool ShowsDetailsOf(const WorkshopItem* item) const { return item != nullptr; }
    virtual bool ShowsLocalLevels() const = 0;
    /// As a share of the scroll bar's range.
    virtual float ScrollStepSize() const = 0;

    Ref<GameObject> panel;
    Ref<RowGrid> grid;
    Ref<ScrollBar> scrollBar;

private:
    static constexpr int kTabCount = 3;

    /// The subclasses are Tracked through their screen base, so the callbacks made here need an owner of their own.
    struct Owner : Tracked {};

    void Enqueue(const std::function<void()>& step);
    void QueueListRequest();
    bool Lists(const WorkshopItem& item) const;
    void BuildList();
    void LabelEntries();
    void RenumberListB();
    void ApplyTabButtonStates();
    void ResetScrollBar();
    void SetLoadingNoteVisible(bool visible);
    void CreatePreview();
    bool PreviewReady() const { return preview.IsSettled(); }
    void SetUpPreview();

    Owner owner;
    ActionQueue queue;
    std::array<Ref<Button>, kTabCount> tabButtons;
    std::array<Ref<Button>, 2> scrollSteps;
    std::array<Ref<GameObject>, kTabCount> headers;
    Ref<GameObject> loadingNote;
    Ref<GameObject> emptyNote;
    NguiTextLabel description;
    PreviewPicture preview;
    WorkshopTab currentTab = WorkshopTab::Recent;
    std::vector<EntryPtr> entries;
    EntryPtr selected;
    bool previewPending = false;
};
