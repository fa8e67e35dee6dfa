/*
 * Keeps scenery moving at random. The clip player runs in a ring: a finished clip calls
 * ScheduleRandomClip, which sets a one-shot trigger, and when that fires PlayRandomClip starts the
 * clip whose end begins the next turn. The particle player sorts its children's systems into two
 * lists at start, and each Step then draws how many of them to play.
 */
#include "foundation/scenery/random_players.h"

#include "foundation/game_object_util.h"
#include "foundation/scene_names.h"
#include "foundation/scenery/depth_anchor.h"
#include "platform/assets/settings.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_animator.h"
#include "session/layout/layout_root.h"

namespace {

constexpr std::string_view kMascot = "Mascot";
constexpr std::string_view kFigure = "Figure";
constexpr std::string_view kFrequent = "Frequent";
constexpr int kRestTicks = 50;

Ref<GameObject> FindMascot() {
    const Ref<GameObject> layer = FindInLayout(names::kLayoutFloorLayer);
    for (const std::string_view group : {names::kLayoutSorted, DepthGroup::kFixedChild}) {
        if (auto mascot = GameObjectUtil::FindChild(GameObjectUtil::FindChild(layer, group), kMascot)) return mascot;
    }
    return nullptr;
}

void DisableCollider(const GameObject& object) {
    if (const Ref<Collider> collider = object.GetComponent<Collider>()) collider->SetEnabled(false);
}

// Range leaves out its upper bound, so four systems give 0 or 1, eight give 0 to 3, and an empty
// list gives 0.
int DrawHowMany(const std::vector<Ref<ParticleSystem>>& systems) {
    return Random::Range(0, static_cast<int>(systems.size()) / 2);
}

void PlayAny(const std::vector<Ref<ParticleSystem>>& systems) {
    if (const Ref<ParticleSystem>& system = Random::Pick(systems)) system->Play();
}

}  // namespace

void RandomClipPlayer::Start() {
    const Ref<GameObject> mascot = FindMascot();
    // Without a mascot nothing is subscribed, so no clip is ever scheduled from here.
    if (!mascot) return;
    animator = GameObjectUtil::FindChildComponent<SpriteAnimator>(mascot, kFigure);
    DisableCollider(*mascot);
    DisableCollider(animator->Object());
    animator->SetAutoPlay(true);
    animator->onCompleted = {this, &RandomClipPlayer::ScheduleRandomClip};
}

void RandomClipPlayer::ScheduleRandomClip() {
    AddTrigger(kRestTicks, {this, &RandomClipPlayer::PlayRandomClip}, Repeat::No);
}

void RandomClipPlayer::PlayRandomClip() {
    // The enumerator's name is passed on as the clip name, so a value added to FidgetClip needs a
    // clip to match.
    if (animator) animator->Play(NameOf(Random::Pick(EnumValues<FidgetClip>())));
}

void RandomParticlePlayer::Declare(Settings& settings) {
    settings.Add("interval", interval);
}

void RandomParticlePlayer::Collect() {
    for (const Ref<GameObject>& child : Object().Children()) {
        const Ref<ParticleSystem> system = child->GetComponent<ParticleSystem>();
        if (system) (child->Name() == kFrequent ? named : others).push_back(system);
    }
}

void RandomParticlePlayer::Step() {
    // The limit is drawn again before every pick, which makes long runs rare.
    for (int played = 0; !named.empty() && played < DrawHowMany(named); ++played) PlayAny(named);
    const int count = DrawHowMany(others);
    // With an interval of 10, nine calls stop here and the tenth goes on to play and to restart
    // the count.
    if (++stepCount != interval) return;
    for (int played = 0; played < count; ++played) PlayAny(others);
    stepCount = 0;
}
