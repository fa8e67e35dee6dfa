/*
 * Runs a gun that needs nobody to start it: a timer from Init calls Use, which slides it in and
 * starts two repeating timers. One looks for a target and shoots or counts a miss, and the other
 * counts the units gathered round the gun. Once enough have gathered, Stop clears both timers and
 * shows the used look.
 */
#include "objects/kinds/sentry_gun.h"

#include "audio/sounds.h"
#include "npc/stimuli/stimulus_system.h"
#include "objects/base/motion.h"
#include "objects/base/victims.h"
#include "objects/kinds/object_texts.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_animator.h"

namespace {

/// Part of the name of the bodies that it mistakes for girders.
constexpr std::string_view kTargetName = "foundry_";

constexpr std::string_view kMuzzle = "Muzzle";
constexpr std::string_view kBody = "Body";
constexpr std::string_view kScanPoint = "ScanPoint";
constexpr std::string_view kSparks = "Sparks";
constexpr std::string_view kAimClip = "aim";
constexpr std::string_view kShotClip = "shot";

constexpr int kStartFrames = 100;
// OutBack runs a little past the end point and then settles back on it.
constexpr Leg kSlide{{-350, 0, 0}, 5, Ease::OutBack};
constexpr int kFireInterval = 30;
constexpr int kMissesBeforeAiming = 10;
constexpr Vec3 kRecoil{5, 0, 0};
// Must stay shorter than kFireInterval. Otherwise Shoot would take the recoiled position for the
// resting one, and the muzzle would creep 5 units further with every shot.
constexpr int kRecoilFrames = 5;
constexpr int kCrowdInterval = 20;
constexpr float kCrowdRadius = 50;
constexpr int kCrowdSize = 3;

// Lets a prefab leave out an animator or a clip; the gun then works without that animation.
void PlayIfItHas(const Ref<SpriteAnimator>& animator, std::string_view clip) {
    if (animator && animator->GetClipByName(clip)) animator->Play(clip);
}

}  // namespace

void SentryGun::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Beam);
    scanLayerMask = layers::kSightMask;
    FormatTitle(object_texts::kLetLooseTitle);
    SetHintClip(HintClip::Usable);
    muzzle = idleChild->FindChild(kMuzzle);
    muzzleAnimator = AnimatorOf(muzzle);
    bodyAnimator = AnimatorOf(idleChild->FindChild(kBody));
    scanPoint = FindChild(kScanPoint);
    if (const Ref<GameObject> sparks = FindChild(kSparks)) shotParticles = sparks->GetComponent<ParticleSystem>();
    Schedule(kStartFrames, {this, &SentryGun::Use}, Repeat::No);
}

void SentryGun::Use() {
    UsableObject::Use();
    SlideIn();
    Schedule(kFireInterval, {this, &SentryGun::Fire}, Repeat::Yes);
    Schedule(kCrowdInterval, {this, &SentryGun::CheckCrowd}, Repeat::Yes);
}

void SentryGun::SlideIn() {
    Travel(levelObject, kSlide).OnComplete({this, &SentryGun::PlayAim});
}

void SentryGun::PlayAim() {
    PlayIfItHas(muzzleAnimator, kAimClip);
}

void SentryGun::Fire() {
    // Holds fire while the aiming clip plays, and does not count the tick as a miss.
    if (muzzleAnimator && muzzleAnimator->IsPlaying(kAimClip)) return;
    // Only the nearest target is judged. If another sort of unit stands closer, this is a miss,
    // even with a fitting one right behind it.
    if (victims::IsOfSort(StimulusSystem::FindNearestTarget(*ownStimulus, nullptr, GetEmitPoint()), kTargetName)) {
        // A shot leaves missCount as it is, so the misses need not come in a row. The eleventh
        // plays the aiming clip and starts the count afresh.
        Shoot();
    } else if (++missCount > kMissesBeforeAiming) {
        PlayAim();
        missCount = 0;
    }
}

void SentryGun::Shoot() {
    Emit();
    PlayIfItHas(bodyAnimator, kShotClip);
    // In local space, or a shot during the slide would leave the muzzle behind.
    const Vec3 rest = muzzle->LocalPosition();
    // The queued steps run later, so they hold their own copy of the resting position.
    recoilQueue.Enqueue({this, [this, rest] { muzzle->SetLocalPosition(rest + kRecoil); }});
    recoilQueue.EnqueueWait(kRecoilFrames);
    recoilQueue.Enqueue({this, [this, rest] { muzzle->SetLocalPosition(rest); }});
    if (shotParticles) shotParticles->Play();
    PlaySound(sounds::kSound170, {.noise = true});
}

void SentryGun::CheckCrowd() {
    // Looks only once every 20 frames, so a group that passes through between two checks goes
    // unnoticed.
    if (victims::CountOfSort(scanPoint->Position(), kCrowdRadius, kTargetName) >= kCrowdSize) Stop();
}

void SentryGun::Stop() {
    if (muzzleAnimator) muzzleAnimator->Stop();
    if (bodyAnimator) bodyAnimator->Stop();
    Hide(idleChild);
    Show(usedChild);
    ClearTimers();
}

void SentryGun::OnCrushKill(const CharacterPtr& victim) {
    victims::ScrapOrVanish(victim);
}
