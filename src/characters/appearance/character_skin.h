#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "characters/appearance/skin_variant.h"
#include "platform/render/sprite_sheet.h"
#include "platform/scene/component.h"

class Character;
class SpriteAnimator;

/// Switches a body between its own clip library and others: the variants that its prefab lists, and the
/// look that goes with its voice once it has been converted.
class CharacterSkin final : public Component {
public:
    void Declare(Settings& settings) override;

    void Bind(Character& character);
    /// Takes the animator's present library as the default, and finds its variants.
    void Build();
    void Rebuild();
    void InitDefaultVariants() { variants = {SkinVariant::Default}; }

    bool HasVariant(SkinVariant variant) const { return libraries.contains(variant); }
    /// The disguise toggles: asking for it while any variant shows goes back to the default.
    bool SetVariant(SkinVariant variant);
    bool IsSwapped() const { return swapped; }

    /// Like ApplyVoiceLibrary, unless the body already wears one of the two voice looks.
    void ApplyVoiceVariant();
    void ApplyVoiceLibrary();

    /// Empty when there is no such library.
    static ClipLibrary LoadLibrary(std::string_view name);

private:
    SpriteAnimator& Animator() const;

    std::vector<SkinVariant> variants;
    std::map<SkinVariant, ClipLibrary> libraries;
    Ref<Character> owner;
    bool swapped = false;
    /// Set while the variants have a table of their own; a body whose variants have no library has none.
    bool built = false;
};
