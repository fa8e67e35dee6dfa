/*
 * Puts an icon spec on screen through one reusable object with a clip, a bar and two extras. Bind
 * finds these parts and must come first; Show then sets every part each time, so nothing is left
 * over from the previous icon.
 */
#include "characters/icons/character_icon_view.h"

#include "foundation/game_object_util.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"

namespace {

// Paths below the bound object, which has to contain children with these names.
constexpr std::string_view kClip = "Clip";
constexpr std::string_view kBar = "Bar";
constexpr std::string_view kCordon = "Extras/Cordon";
constexpr std::string_view kFullWarning = "Extras/FullWarning";
constexpr int kFullBarWidth = 14;

}  // namespace

void CharacterIconView::Bind(const Ref<GameObject>& object) {
    root = object;
    animator = GameObjectUtil::FindChildComponent<SpriteAnimator>(root, kClip);
    bar = GameObjectUtil::FindChildComponent<Sprite>(root, kBar);
    extraA = root->FindPath(kCordon);
    extraB = root->FindPath(kFullWarning);
    Hide();
}

void CharacterIconView::Show(const CharacterIconSpec& spec, Vec2 place) {
    // Only x and y move; the object keeps its own depth.
    root->SetLocalPosition(Vec3(place, root->LocalPosition().z));
    animator->Object().SetActive(spec.mode == IconMode::Clip);
    bar->Object().SetActive(spec.mode == IconMode::Bar);
    extraA->SetActive(spec.extra == IconExtra::Cordon);
    // Rounding up brings the warning slightly before the bar is full. At 0.14 a unit, 92 gives
    // 12.88, rounded to 13, while 93 gives 13.02, rounded to 14.
    extraB->SetActive(spec.extra == IconExtra::FullWarning && CeilToInt(spec.size.x) >= kFullBarWidth);
    root->SetActive(true);
    if (spec.mode == IconMode::Clip) {
        animator->GetSprite()->SetColor(spec.colour);
        // Clips are found by enumerator name, so renaming a PromptIcon value means renaming its
        // clip.
        animator->Play(NameOf(spec.kind));
    } else {
        bar->SetColor(spec.colour);
        bar->SetSize(spec.size);
    }
}

void CharacterIconView::Hide() {
    root->SetActive(false);
}

std::vector<Ref<Sprite>> CharacterIconView::Shown() const {
    if (!root || !root->ActiveInHierarchy()) return {};
    return root->GetComponentsInChildren<Sprite>();
}
