/*
 * Picks what the two icon slots show from the character's state. Refresh lists a spec for the
 * conditions that hold, MostUrgent takes one per slot from that shared list, and Apply sizes and
 * shows it or hides the slot. Update does this only when the state's dirty flag is up.
 * UpdateSecondary goes round the list and writes the second slot directly, so its result lasts
 * until the next dirty pass. Attach gives both views their objects and therefore belongs before
 * either update.
 */
#include "characters/icons/character_icons.h"

#include "characters/character.h"
#include "foundation/game_object_util.h"
#include "input/prompts/control_scheme_manager.h"
#include "input/touch/touch_input_state.h"
#include "platform/assets/content_name.h"

namespace {

const PrefabName kIconPrefab{"body_effects/icon"};
constexpr float kPrimaryDepth = -2;
constexpr float kSecondaryDepth = -5;
// Added to the spec's own offset in the second slot: an offset of {0, 4} ends up at {0, -6}.
constexpr Vec2 kSecondaryBase{0, -10};
/// From here on the suspicion bar shows without being asked for.
constexpr int kMeterWarning = 80;
constexpr float kTouchStaminaShownBelow = 99;

Ref<GameObject> MakeSlot(const Ref<GameObject>& markerRoot, std::string_view name, float depth) {
    Ref<GameObject> slot = GameObjectUtil::InstantiatePrefab(kIconPrefab, markerRoot);
    slot->SetName(name);
    slot->SetLocalPosition({0, 0, depth});
    return slot;
}

}  // namespace

void CharacterIcons::Attach() {
    primary.Bind(MakeSlot(owner.body.markerRoot, "PrimaryIcon", kPrimaryDepth));
    secondaryView.Bind(MakeSlot(owner.body.markerRoot, "SecondaryIcon", kSecondaryDepth));
}

void CharacterIcons::Update() {
    // The flag is lowered before the work, so a change that raises it again during Apply, such as
    // a started animation, is picked up by the next Update.
    if (!std::exchange(owner.state.dirty, false)) return;
    Refresh();
    Apply(primary, MostUrgent(IconSlot::Primary));
    Apply(secondaryView, MostUrgent(IconSlot::Secondary));
}

// When the test fails the slot is hidden, not given back the icon that Update had chosen.
void CharacterIcons::UpdateSecondary() {
    const bool tiring =
        owner.state.isPlayer && owner.params.GetStamina() < kTouchStaminaShownBelow && TouchInputState::IsModifier();
    Apply(secondaryView, tiring ? std::optional(CharacterIconSpec::ForKind(PromptIcon::Stamina)) : std::nullopt);
}

std::vector<Ref<Sprite>> CharacterIcons::Shown() const {
    std::vector<Ref<Sprite>> sprites = primary.Shown();
    for (const Ref<Sprite>& sprite : secondaryView.Shown()) sprites.push_back(sprite);
    return sprites;
}

void CharacterIcons::Refresh() {
    const CharacterState& state = owner.state;
    const bool alive = !state.IsDead();
    const bool inPlay = alive && !state.IsOutOfPlay();
    const bool down = state.IsKnockedOut() || state.IsIncapacitated();
    const bool tired = state.isPlayer && owner.params.GetStamina() < CharacterParams::kFullStamina;
    const auto offer = [this](PromptIcon kind, bool applies) {
        if (applies) candidates.push_back(CharacterIconSpec::ForKind(kind));
    };

    // The list is a member and keeps the last pass's specs until they are cleared here.
    candidates.clear();
    offer(PromptIcon::KnockedOut, inPlay && down);
    offer(PromptIcon::Suspicion, inPlay && (state.IsMeterShown() || state.GetMeter() >= kMeterWarning));
    offer(PromptIcon::EffectAmount, inPlay && state.GetEffectAmount() > 0);
    offer(PromptIcon::Blinded, inPlay && state.IsBlinded());
    offer(PromptIcon::Alerted, state.IsAlerted());
    offer(PromptIcon::Reporting, state.IsReporting());
    offer(PromptIcon::InEarshot, state.IsPlayerInEarshot());
    offer(PromptIcon::Stamina, tired && (state.IsRunning() || state.IsEffectLocked()));
    offer(PromptIcon::StrikeTarget, state.IsStrikeHighlighted());
    // The icon depends on the control scheme, which is asked only while the highlight is on;
    // inside a plain offer the argument would be evaluated every time.
    if (state.IsStrikeHighlighted()) offer(ControlSchemeManager::GetInstance().GetIcon0(), true);
    if (state.IsCarryHighlighted()) offer(ControlSchemeManager::GetInstance().GetIcon1(), true);
    offer(PromptIcon::Tag, state.HasIconTag());
    offer(PromptIcon::ScriptFlag, alive && state.GetScriptFlagB());
    offer(PromptIcon::InSpecialRoom, alive && down && state.IsInSpecialRoom() && !state.GetHolder());
    offer(PromptIcon::Marked, alive && state.IsMarked());
    offer(PromptIcon::Agitated, state.IsAgitated());
    offer(PromptIcon::DiscoveredBody, state.IsDiscovered() && !state.IsHandled() && !state.GetHolder());
}

std::optional<CharacterIconSpec> CharacterIcons::MostUrgent(IconSlot slot) const {
    std::optional<CharacterIconSpec> best;
    for (const CharacterIconSpec& candidate : candidates) {
        // A lower number is more urgent. The strict comparison lets the earlier offer win a tie:
        // with priorities 3, 1, 1 the second is taken, so the order of offers in Refresh matters.
        if (candidate.slot == slot && (!best || candidate.priority < best->priority)) best = candidate;
    }
    return best;
}

void CharacterIcons::Apply(CharacterIconView& view, std::optional<CharacterIconSpec> spec) {
    if (!spec) {
        view.Hide();
        return;
    }
    // The Phantom is discovered by being seen, and is not to be laid down for that.
    const bool seenAlive = owner.state.isPlayer && !owner.state.IsDead();
    // Choosing this icon also lays the body down. One that is still falling or already covered
    // keeps its animation.
    if (spec->extra == IconExtra::Cordon && !seenAlive && !owner.IsPlaying(CharacterAnimation::Fall) &&
        !owner.IsPlaying(CharacterAnimation::Covered)) {
        owner.PlayAnimation(CharacterAnimation::Lying);
    }
    // Must come before Show, as it writes the bar's size into this local copy of the spec.
    Place(*spec);
    view.Show(*spec, spec->offset + (spec->slot == IconSlot::Secondary ? kSecondaryBase : Vec2()));
}

void CharacterIcons::Place(CharacterIconSpec& spec) const {
    // Other modes keep the size from their spec. A bar of any kind but stamina and suspicion
    // measures the effect amount.
    if (spec.mode != IconMode::Bar) return;
    const float value = spec.kind == PromptIcon::Stamina     ? owner.params.GetStamina()
                        : spec.kind == PromptIcon::Suspicion ? static_cast<float>(owner.state.GetMeter())
                                                             : owner.state.GetEffectAmount();
    spec.size = {CharacterIconSpec::kBarScale * value, 1};
}
