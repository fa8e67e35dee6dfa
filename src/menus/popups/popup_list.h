#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/framework/menu_item.h"

/// One choice out of a few, shown beside a menu item (the prefab ui/option) and stored as soon as it is made.
/// A subclass hands its options to Start, and supplies Load and Apply. An option is a text key, or else shows as
/// itself.
class PopupList : public Tracked {
public:
    PopupList(const PopupList&) = delete;
    PopupList& operator=(const PopupList&) = delete;
    virtual ~PopupList() = default;

    /// These two stop at the ends.
    void SelectNext();
    void SelectPrevious();
    /// These two wrap round.
    void CycleNext();
    void CyclePrevious();

    void Open();
    void Close();
    /// The cancel input has closed the list.
    void NotifyClosed() { OnCancelled(); }

    /// Selects the stored value.
    virtual void Load() = 0;
    /// Shows the selected option, for the lists that do so when a page asks.
    virtual void ShowCurrent() {}
    void ShowText(std::string_view option);
    void SetText(std::string_view text) { value.SetText(text); }
    void SetShadowText(std::string_view text) { value.shadow.SetText(text); }
    void SetTextColor(Color color) { value.text.SetColor(color); }
    void SetShadowColor(Color color) { value.shadow.SetColor(color); }

    /// Empty while the stored value is none of the options.
    const std::string& GetSelectedOption() const { return selectedOption; }
    /// Whether the prefab has the arrow entry of that index, 0 or 1.
    bool HasArrow(int index) const { return static_cast<bool>(arrows.at(index).GetRoot()); }

protected:
    /// What the two arrows beside the value do at the ends of the options.
    enum class Arrows { Stop, Wrap };

    PopupList(const Ref<GameObject>& ownerRoot, Arrows arrows) { Init(ownerRoot, arrows); }

    /// For the most derived constructor, since it calls Load.
    void Start(std::vector<std::string> optionTexts);
    /// Changes nothing when there is no such option.
    void Select(std::string_view option);

    /// Stores the selected option.
    virtual void Apply() = 0;
    /// Returns the menu to where the list was opened from.
    virtual void OnCancelled() {}

    std::vector<std::string> options;

private:
    void Init(const Ref<GameObject>& ownerRoot, Arrows stepping);
    void StepTo(int position);
    int LastPosition() const { return static_cast<int>(options.size()) - 1; }

    Ref<GameObject> panel;
    LabelPair value;
    std::array<MenuItem, 2> arrows;
    std::string selectedOption;
    int selectedPosition = 0;
};
