#include "objects/kinds/sentry_gun.h"

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/character.h"
#include "npc/stimuli/stimulus_system.h"
#include "objects/base/victims.h"
#include "objects/kinds/shared_texts.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_animator.h"
#include "platform/tween/tween.h"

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
constexpr Vec3 kSlide{-350, 0, 0};
constexpr float kSlideSeconds = 5;
constexpr int kFireInterval = 30;
constexpr int kMissesBeforeAiming = 10;
constexpr Vec3 kRecoil{5, 0, 0};
constexpr int kRecoilFrames = 5;
constexpr int kCrowdInterval = 20;
constexpr float kCrowdRadius = 50;
constexpr int kCrowdSize = 3;

bool IsTarget(const CharacterPtr& character) {
    return character && !character->state.IsDead() &&
           character->body.bodyObject->Name().find(kTargetName) != std::string::npos;
}

void PlayIfItHas(const Ref<SpriteAnimator>& animator, std::string_view clip) {
    if (animator && animator->GetClipByName(clip)) animator->Play(clip);
}

}  // namespace

void SentryGun::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Beam);
    scanLayerMask = layers::kSightMask;
    FormatTitle(object_texts::kLetLoose);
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
    Tween::To(Tweened::LocalPosition(levelObject), kSlide, kSlideSeconds)
        .Relative()
        .With(Ease::OutBack)
        .OnComplete({this, &SentryGun::PlayAim});
}

void SentryGun::PlayAim() {
    PlayIfItHas(muzzleAnimator, kAimClip);
}

void SentryGun::Fire() {
    if (muzzleAnimator && muzzleAnimator->IsPlaying(kAimClip)) return;
    if (IsTarget(StimulusSystem::FindNearestTarget(*ownStimulus, nullptr, GetEmitPoint()))) {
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
    recoilQueue.Enqueue({this, [this, rest] { muzzle->SetLocalPosition(rest + kRecoil); }});
    recoilQueue.EnqueueWait(kRecoilFrames);
    recoilQueue.Enqueue({this, [this, rest] { muzzle->SetLocalPosition(rest); }});
    if (shotParticles) shotParticles->Play();
    AudioManager::Instance().Play(sounds::kSound170, SoundCategory::Noise);
    AudioManager::Instance().PlayAt(sounds::kSound170, levelObject, GetPosition());
}

void SentryGun::CheckCrowd() {
    if (std::ranges::count_if(victims::Near(scanPoint->Position(), kCrowdRadius), IsTarget) >= kCrowdSize) Stop();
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
