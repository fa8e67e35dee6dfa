/*
 * Drives what is seen and heard around a character's body: markers, speech bubble, particles,
 * voice sounds and the remains left after a kill. Parts such as particle systems may be absent,
 * and a call for an absent one does nothing. A notice lasts several frames: NoticeObject starts
 * it, then UpdateNoticeMarker keeps the marker stretched towards the object until time runs out or
 * the object is gone. The voice sounds are picked here and returned to the caller, which has to
 * play them.
 */
#include "audio/sounds.h"
#include "characters/appearance/character_assets.h"
#include "characters/character.h"
#include "foundation/game_object_util.h"
#include "npc/brain/npc_brain.h"
#include "platform/assets/content_name.h"
#include "platform/core/random.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "ui/hud/floating_score.h"
#include "ui/hud/speech_bubble.h"

namespace {

const PrefabName kSpeechBubble{"hud/speech_bubble"};
constexpr Vec3 kSpeechBubblePlace{0, 45, -4.5F};
constexpr Vec3 kRemainsPlace{0, 0, 0.05F};
constexpr Color kPlayerMarkerTint = Color::FromBytes(144, 144, 144, 125);

constexpr float kNoticeAimHeight = 25;
constexpr int kNoticeFrames = 31;

/// Dust is kicked up behind the player, and back from the way it is going.
struct DustPlace {
    float x;
    float degrees;
};
constexpr DustPlace kDustFacingLeft{18, 40};
constexpr DustPlace kDustFacingRight{-20, 140};

constexpr float kSilentBarkBelow = 0.2F;
constexpr float kFirstBarkAbove = 0.6F;

// A voice that is neither Low nor High gets a default SoundDefinition, so the callers need no case
// of their own for it.
SoundDefinition ByVoice(VoiceType voice, const SoundDefinition& low, const SoundDefinition& high) {
    if (voice == VoiceType::Low) return low;
    return voice == VoiceType::High ? high : SoundDefinition();
}

void Show(const Ref<Sprite>& marker, bool visible) {
    if (marker) marker->Object().SetActive(visible);
}

}  // namespace

// Needs the main sprite in place. The bubble is created under that sprite, so its position and
// scale are local to it and it follows the sprite about.
void Character::CreateSpeechBubble() {
    const Ref<GameObject> object = GameObjectUtil::InstantiatePrefab(kSpeechBubble, body.mainSprite->Object());
    speechBubble = object->GetComponent<SpeechBubble>();
    speechBubble->Init();
    object->SetLocalPosition(kSpeechBubblePlace);
    object->SetLocalScale(Vec3(1));
}

// Needs a body that has a player marker, and a floating score to attach to it.
void Character::MarkAsPlayer() {
    state.isPlayer = true;
    body.playerMarker->SetColor(kPlayerMarkerTint);
    ShowPlayerMarker();
    floatingScore->Attach(body.bodyObject);
}

void Character::ShowPlayerMarker() {
    Show(body.playerMarker, true);
}

void Character::HidePlayerMarker() {
    Show(body.playerMarker, false);
}

void Character::SetMarkerVisible(bool visible) {
    GameObjectUtil::SetActive(body.marker, visible);
}

void Character::SetEffectVisible(bool visible) {
    GameObjectUtil::SetActive(body.effectObject, visible);
}

void Character::PlayParticles() {
    if (body.particlesMain) body.particlesMain->Play();
}

void Character::StopParticles() {
    if (body.particlesMain) body.particlesMain->Stop();
}

void Character::PlayHitParticles() {
    if (body.particlesHit) body.particlesHit->Play();
}

void Character::SetSecondaryParticles(bool on) {
    if (!body.particlesSecondary) return;
    if (on) {
        body.particlesSecondary->Play();
    } else {
        body.particlesSecondary->Stop();
    }
}

// The place is set on each call, even when switching off, so the dust follows a turn while it
// plays. Facing left puts it at x 18, turned 40 degrees; facing right at x -20, turned 140.
void Character::SetDirectionalParticles(bool on) {
    ParticleSystem* dust = body.particlesDirectional.Get();
    if (!dust) return;
    const DustPlace place = state.facingLeft ? kDustFacingLeft : kDustFacingRight;
    GameObjectUtil::SetX(dust->Object(), Space::Local, place.x);
    dust->Object().SetEulerAngles({0, 0, place.degrees});
    // Testing IsPlaying lets a caller repeat the same request every frame without starting the
    // effect again.
    if (on && !dust->IsPlaying()) dust->Play();
    if (!on && dust->IsPlaying()) dust->Stop();
}

// A new object during a running notice takes it over and restarts the count; a null one leaves the
// running notice alone.
void Character::NoticeObject(const Ref<GameObject>& object) {
    if (!object) return;
    noticeFrames = 0;
    noticedObject = object;
    noticeActive = true;
    Show(body.noticeMarker, true);
}

void Character::UpdateNoticeMarker() {
    if (!noticeActive || !body.noticeMarker) return;
    if (noticedObject) {
        const Vec2 start = body.markerRoot->Position();
        // The marker is as long as the gap between its root and a point 25 above the object. With
        // the root at (0, 0) and the object at (30, 15), the aim is (30, 40) and the length 50.
        const Vec2 aim = Vec2(noticedObject->Position()) + Vec2(0, kNoticeAimHeight);
        body.noticeMarker->SetSize({FlatDistance(start, aim), 1});
        body.noticeMarker->Object().SetRotation(GameObjectUtil::RotationTowards(start, aim, 0));
    }
    // The count rises before the test, so the 31st call after NoticeObject hides the marker. A
    // lost object ends the notice in the same call.
    if (++noticeFrames >= kNoticeFrames || !noticedObject) {
        noticeActive = false;
        Show(body.noticeMarker, false);
    }
}

// One draw decides both silence and variant: 0.1 gives no sound, 0.5 the B set and 0.7 the A set.
// The voice then chooses within the set.
SoundDefinition Character::GetBarkSounds() const {
    const float draw = Random::Value();
    if (draw < kSilentBarkBelow) return {};
    return draw > kFirstBarkAbove ? ByVoice(state.voice, sounds::kBarkVoice1A, sounds::kBarkVoice2A)
                                  : ByVoice(state.voice, sounds::kBarkVoice1B, sounds::kBarkVoice2B);
}

SoundDefinition Character::GetStrikeSounds() const {
    return ByVoice(state.voice, sounds::kStrikeVoice1, sounds::kStrikeVoice2);
}

SoundDefinition Character::GetHurtSounds() const {
    return ByVoice(state.voice, sounds::kHurtVoice1, sounds::kHurtVoice2);
}

SoundDefinition Character::GetTrapSounds() const {
    return ByVoice(state.voice, sounds::kTrapVoice1, sounds::kTrapVoice2);
}

void Character::SpawnKillEffect() {
    ReplaceBodyBy(CharacterAssets::GetInstance().killEffect->Object());
}

void Character::SpawnKillEffectAlt() {
    ReplaceBodyBy(CharacterAssets::GetInstance().killEffectAlt->Object());
}

// Does nothing without a brain or a body. The remains are placed under the body object, so that
// object has to outlast Vanish.
void Character::ReplaceBodyBy(const Ref<GameObject>& remains) {
    if (!brain || !body.bodyObject) return;
    brain->Vanish();
    const Ref<GameObject> copy = GameObject::Instantiate(*remains, body.bodyObject);
    copy->SetLocalPosition(kRemainsPlace);
    copy->SetRotation(Quat());
}

void Character::ShowScorePopup(int amount, const std::string& label) {
    if (!state.IsDead() && !state.IsOutOfPlay()) floatingScore->Show(amount, label);
}
