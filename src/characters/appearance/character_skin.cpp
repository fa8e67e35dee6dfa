/*
 * Swaps the clip library of a body's animator, by variant or by voice. Bind stores the owner,
 * through which the animator is reached, so it must come first; it also builds the table that
 * SetVariant draws on. The voice methods bypass that table and leave swapped as it is.
 */
#include "characters/appearance/character_skin.h"

#include "characters/character.h"
#include "platform/assets/settings.h"
#include "platform/render/sprite_animator.h"

namespace {

constexpr std::string_view kLowVoiceLibrary = "cast/visitors/deputy_low";
constexpr std::string_view kHighVoiceLibrary = "cast/visitors/deputy_high";

}  // namespace

void CharacterSkin::Declare(Settings& settings) {
    settings.Add("variants", variants);
}

void CharacterSkin::Bind(Character& character) {
    owner = character;
    if (variants.empty()) return;
    built = true;
    Build();
}

void CharacterSkin::Build() {
    const ClipLibrary own = Animator().Library();
    if (!own) return;
    libraries[SkinVariant::Default] = own;
    for (const SkinVariant variant : variants) {
        if (variant == SkinVariant::Default) continue;
        // For a default library "cast/guard", Disguise looks for "cast/guardDisguise". A variant
        // whose library is not found stays out of the table, so HasVariant denies it.
        if (ClipLibrary library = LoadLibrary(own->Name() + NameOf(variant))) libraries[variant] = std::move(library);
    }
    // Only the default was found, so there is nothing to switch to. With the table empty,
    // SetVariant refuses even Default.
    if (libraries.size() == 1) {
        libraries.clear();
        built = false;
    }
}

void CharacterSkin::Rebuild() {
    libraries.clear();
    Bind(*owner);
}

bool CharacterSkin::SetVariant(SkinVariant variant) {
    if (!HasVariant(variant)) return false;
    // Default is the first library that Build enters, so the lookup below finds it whenever
    // Disguise was found.
    if (variant == SkinVariant::Disguise && swapped) variant = SkinVariant::Default;
    Animator().SetLibrary(libraries.at(variant));
    swapped = variant != SkinVariant::Default;
    return true;
}

void CharacterSkin::ApplyVoiceVariant() {
    const ClipLibrary& present = Animator().Library();
    if (present && (present->Name() == kLowVoiceLibrary || present->Name() == kHighVoiceLibrary)) return;
    ApplyVoiceLibrary();
}

void CharacterSkin::ApplyVoiceLibrary() {
    const VoiceType voice = owner->state.voice;
    // A silent body keeps its library, as does one whose voice library is not found.
    if (voice != VoiceType::Low && voice != VoiceType::High) return;
    if (ClipLibrary library = LoadLibrary(voice == VoiceType::Low ? kLowVoiceLibrary : kHighVoiceLibrary)) {
        Animator().SetLibrary(std::move(library));
    }
}

ClipLibrary CharacterSkin::LoadLibrary(std::string_view name) {
    return SpriteSheets::GetInstance().Find(name);
}

SpriteAnimator& CharacterSkin::Animator() const {
    return *owner->body.animator;
}
