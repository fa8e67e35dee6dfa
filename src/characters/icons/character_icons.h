#pragma once

#include <optional>
#include <vector>

#include "characters/icons/character_icon_view.h"

class Character;

/// The two icon slots above a character. Whenever its state has changed, each shows the most urgent
/// of the icons that apply.
class CharacterIcons {
public:
    explicit CharacterIcons(Character& owner) : owner(owner) {}

    /// Hangs the two slots on the body.
    void Attach();
    void Update();
    /// For the touch controls: shows the stamina bar while the player runs, until the state next changes.
    void UpdateSecondary();
    /// What the two slots draw now.
    std::vector<Ref<Sprite>> Shown() const;

private:
    void Refresh();
    std::optional<CharacterIconSpec> MostUrgent(IconSlot slot) const;
    void Apply(CharacterIconView& view, std::optional<CharacterIconSpec> spec);
    void Place(CharacterIconSpec& spec) const;

    Character& owner;
    CharacterIconView primary;
    CharacterIconView secondaryView;
    std::vector<CharacterIconSpec> candidates;
};
