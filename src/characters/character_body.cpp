/*
 * Fills a character's references from its body object and hangs copies of shared marker and
 * particle assets on that body. Bind needs bodyObject to be set already: it reads the body's own
 * components first, then finds the figure child and the named parts below it, and last calls
 * BuildMarkers, which depends on both mainSprite and markerRoot. SetupPlayerMarkers depends on the
 * same markerRoot, so it has to follow Bind. Clear lets go of references and destroys nothing.
 */
#include "characters/character_body.h"

#include "characters/appearance/character_assets.h"
#include "characters/character.h"
#include "characters/npc_path_walker.h"
#include "foundation/game_object_util.h"
#include "platform/navigation/path_seeker.h"
#include "platform/physics/character_mover.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"

namespace {

constexpr std::string_view kMainSprite = "Figure";
constexpr std::string_view kMarkerRoot = "Overhead";
constexpr std::string_view kMarker = "Whistle";
constexpr std::string_view kEffectObject = "Pointer";

// The marker root is 32 above the feet.
constexpr float kJustInFront = -0.001F;
constexpr float kMarkerDepth = -15;
constexpr Vec3 kDripPlace{-6.5F, 13, -0.1F};
constexpr Vec3 kHitPlace{-2, -12, kJustInFront};
constexpr Vec3 kLeakPlace{5, -32, 4};
constexpr Vec3 kPlayerMarkerPlace{0, -32, kJustInFront};
constexpr Vec3 kNoticePlace{0, -5, 0.001F};
constexpr Vec3 kRoomOverlayPlace{0, -17, 2.9999F};
constexpr Vec3 kSparksPlace{0, -13, kJustInFront};
constexpr Vec3 kDustPlace{-20, -32, 0};
constexpr Color kUnclaimedMarker = Color::FromBytes(255, 0, 0);

// Copies the asset's whole object under the parent and returns the copy's own component, so later
// changes to it leave the shared asset alone.
template <class T>
Ref<T> Hang(const Ref<T>& asset, const Ref<GameObject>& parent, Vec3 place) {
    const Ref<GameObject> copy = GameObject::Instantiate(asset->Object(), parent);
    copy->SetLocalPosition(place);
    return copy->GetComponent<T>();
}

// The object is switched off, not the sprite, so showing the marker later means activating its
// object.
Ref<Sprite> HangHidden(const Ref<Sprite>& asset, const Ref<GameObject>& parent, Vec3 place) {
    Ref<Sprite> sprite = Hang(asset, parent, place);
    sprite->Object().SetActive(false);
    return sprite;
}

}  // namespace

Ref<Sprite> CharacterBody::FindMainSprite() const {
    return GameObjectUtil::FindChildComponent<Sprite>(bodyObject, kMainSprite);
}

void CharacterBody::Bind(Character& character) {
    bodyObjectId = bodyObject->InstanceId();
    behaviour = bodyObject->GetComponent<PathSeeker>();
    walker = bodyObject->GetComponent<NpcPathWalker>();
    controller = bodyObject->GetComponent<CharacterMover>();
    bodyComponent = bodyObject->GetComponent<Collider>();
    // The speed is copied at this moment; a later change to the params reaches the walker only
    // when someone assigns it again, as Recover does.
    walker->speed = character.params.GetWalkSpeed();

    mainSprite = FindMainSprite();
    GameObject& figure = mainSprite->Object();
    animator = figure.GetComponent<SpriteAnimator>();
    markerRoot = figure.FindChild(kMarkerRoot);
    marker = figure.FindChild(kMarker);
    effectObject = figure.FindChild(kEffectObject);
    // Set in world space, so the depth is -15 whatever depth the body has when it is bound.
    GameObjectUtil::SetZ(marker, Space::World, kMarkerDepth);
    BuildMarkers();
}

void CharacterBody::BuildMarkers() {
    const CharacterAssets& assets = CharacterAssets::GetInstance();
    GameObject& figure = mainSprite->Object();
    particlesMain = Hang(assets.particlesMain, figure, kDripPlace);
    // The burst hangs from the marker root but is placed by the figure's x and y, with the
    // figure's depth dropped. A figure at (3, 4, 7) gives (1, -8, -0.001).
    particlesHit = Hang(assets.particlesHit, markerRoot, Vec3(Vec2(figure.LocalPosition()), 0) + kHitPlace);
    particlesDrop = Hang(assets.particlesDrop, markerRoot, kLeakPlace);
    playerMarker = HangHidden(assets.playerMarker, markerRoot, kPlayerMarkerPlace);
    playerMarker->SetColor(kUnclaimedMarker);
    noticeMarker = HangHidden(assets.noticeMarker, markerRoot, kNoticePlace);
    roomOverlay = HangHidden(assets.roomOverlay, markerRoot, kRoomOverlayPlace);
}

void CharacterBody::SetupPlayerMarkers() {
    const CharacterAssets& assets = CharacterAssets::GetInstance();
    particlesSecondary = Hang(assets.particlesSecondary, markerRoot, kSparksPlace);
    particlesDirectional = Hang(assets.particlesDirectional, markerRoot, kDustPlace);
}

// bodyObjectId keeps its value, so GetBodyId still answers afterwards. Despawn clears mainSprite
// itself before it calls this.
void CharacterBody::Clear() {
    behaviour = nullptr;
    controller = nullptr;
    bodyComponent = nullptr;
    markerRoot = nullptr;
    playerMarker = nullptr;
    noticeMarker = nullptr;
    roomOverlay = nullptr;
    effectObject = nullptr;
    bodyObject = nullptr;
    marker = nullptr;
    animator = nullptr;
}
