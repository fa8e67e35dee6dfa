/*
 * Machines that act on groups of characters, by timer or by use. Three need no player to get
 * going: the conveyor and the attractor start in Init, and the watcher calls its own Use after a
 * delay. Repeating timers then do their work. Clearing those timers is what ends the attractor and
 * the watcher, while the conveyor's runs on. The others wait for a use and hand the work to a
 * spawner, a behaviour tree or the level map.
 */
#include "objects/kinds/crowd_devices.h"

#include "audio/sounds.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "characters/items/item_registry.h"
#include "characters/rooms/level_map.h"
#include "characters/spawners/spawner.h"
#include "foundation/effects/sprite_emitter.h"
#include "foundation/game_object_util.h"
#include "npc/brain/npc_brain.h"
#include "npc/stimuli/stimulus.h"
#include "objects/base/object_names.h"
#include "objects/base/victims.h"
#include "platform/physics/character_mover.h"
#include "platform/render/sprite_animator.h"

namespace {

const TextKey kUnpackTitle{"object.packing_case"};
const TextKey kAnnounceTitle{"object.tannoy"};
const TextKey kTimerTitle{"object.group_camera"};

constexpr std::string_view kEmitterChild = "Emitter";
constexpr std::string_view kSpawnerChild = "Spawner";
constexpr std::string_view kWaitSign = "WaitSign";
constexpr std::string_view kWatchPoint = "WatchPoint";
constexpr std::string_view kAstronomerBodies = "observatory_";

constexpr int kSpawnFrames = 100;

constexpr int kPushFrames = 3;
// One push of 0.9 every 3 frames averages 0.3 a frame, or 90 in 300 frames.
constexpr Vec2 kPush{0.9F, 0};

constexpr NpcTreeId kUpsetTree = NpcTreeId::Search;
// Over kAttractorLife, 1200 frames, this makes about 120 rounds.
constexpr int kAttractFrames = 10;
constexpr int kAttractorLife = 1200;
constexpr float kAttractDistance = 40;

constexpr int kCountFrames = 100;
constexpr float kGatheringRadius = 50;
constexpr int kGatheringSize = 3;

}  // namespace

void SpawnerTrigger::Init(GameObject& object) {
    UsableObject::Init(object);
    SetHintClip(HintClip::Usable);
    callEmitter = GameObjectUtil::FindChildComponent<SpriteEmitter>(activeChild, kEmitterChild);
    // The emitter is optional, as Summon tests for it, but each prefab needs the spawner.
    spawner = GameObjectUtil::FindChildComponent<Spawner>(activeChild, kSpawnerChild);
    activeAnimator = AnimatorOf(activeChild);
    Show(idleChild);
    FormatTitle(kUnpackTitle);
}

void SpawnerTrigger::Use() {
    UsableObject::Use();
    Hide(idleChild);
    Show(activeChild);
    // Nobody is let out yet. The end of the clip calls Summon, which waits another 100 frames
    // before RunSpawner.
    activeAnimator->onCompleted = {this, &SpawnerTrigger::Summon};
}

void SpawnerTrigger::Summon() {
    ItemRegistry::MarkChanged();
    if (callEmitter) {
        callEmitter->Object().SetActive(true);
        callEmitter->RestartTree();
    }
    Schedule(kSpawnFrames, {this, &SpawnerTrigger::RunSpawner}, Repeat::No);
}

void SpawnerTrigger::RunSpawner() {
    spawner->Spawn();
}

void RoomConveyor::Init(GameObject& object) {
    UsableObject::Init(object);
    // Used up from the start, since the timer alone drives it.
    MarkUsedUp();
    Schedule(kPushFrames, &RoomConveyor::Push, Repeat::Yes);
}

void RoomConveyor::Push() {
    for (const CharacterPtr& character : LevelMap::GetCharactersInRooms({RoomId::Conveyor})) {
        // Somebody without a mover is passed over.
        if (const Ref<CharacterMover>& mover = character->GetBody().controller) mover->Move(kPush);
    }
}

void CrowdAttractor::Init(GameObject& object) {
    UsableObject::Init(object);
    // It upsets people by being there: its stimulus is never emitted.
    SetStimulus(StimulusType::Strike).Radius = 0;
    markerChild = FindChild(object_names::kMarker);
    // Begins its life at once, with no use by the player.
    Use();
}

void CrowdAttractor::Use() {
    UsableObject::Use();
    ShowOnly(activeChild);
    Schedule(kAttractFrames, {this, &CrowdAttractor::Attract}, Repeat::Yes);
    Schedule(kAttractorLife, {this, &CrowdAttractor::Finish}, Repeat::No);
}

bool CrowdAttractor::IsCandidate(const CharacterPtr& character) {
    const CharacterState& state = character->state;
    if (state.isPlayer || state.IsAgitated() || state.noBody || state.IsDead() || state.nonTarget) return false;
    const TreeRef& tree = character->brain->behavior->Tree();
    // Somebody already in the upset tree is left out, so that the next round, 10 frames later,
    // does not pick him again. Somebody with no tree at all can be picked.
    return !tree || tree->Name() != NameOf(kUpsetTree);
}

void CrowdAttractor::Attract() {
    CharacterList candidates = CharacterRegistry::GetAllCharacters();
    // IsCandidate says whom to keep and erase_if whom to drop, hence the not_fn. Of five
    // characters, with the player and one dead man among them, at most three are left.
    std::erase_if(candidates, std::not_fn(IsCandidate));
    SelectCharacters(*this, kUpsetTree, kAttractDistance, std::move(candidates));
}

void CrowdAttractor::Finish() {
    ShowOnly(usedChild);
    // Attract is on a repeating timer, so without this the rounds would go on after the used look
    // is shown.
    ClearTimers();
}

void NamedTreeSwitch::Init(GameObject& object) {
    UsableObject::Init(object);
    FormatTitle(kAnnounceTitle);
    SetHintClip(HintClip::Usable);
}

void NamedTreeSwitch::Use() {
    UsableObject::Use();
    Hide(focusChild, idleChild);
    Show(usedChild);
    PlaySound(sounds::kSound094);
    // The name alone decides who is called. There is no filter like IsCandidate, so whoever
    // FindByName returns is passed on.
    SelectCharacters(*this, NpcTreeId::Meeting, /*maxDistance=*/0, CharacterRegistry::FindByName(kAstronomerBodies));
}

void GatheringWatcher::Init(GameObject& object) {
    UsableObject::Init(object);
    // It only counts: its stimulus is never emitted.
    SetStimulus(StimulusType::Beam);
    scanLayerMask = layers::kSightMask;
    FormatTitle(kTimerTitle);
    SetHintClip(HintClip::Usable);
    waitSign = GameObjectUtil::FindChild(idleChild, kWaitSign);
    watchPoint = FindChild(kWatchPoint);
    // If nobody uses it sooner, Use comes at frame 100 and the first count at frame 200.
    Schedule(kCountFrames, {this, &GatheringWatcher::Use}, Repeat::No);
}

void GatheringWatcher::Use() {
    UsableObject::Use();
    Schedule(kCountFrames, {this, &GatheringWatcher::CountGathering}, Repeat::Yes);
    Show(waitSign);
}

void GatheringWatcher::CountGathering() {
    // Two at the watch point change nothing, and the next count comes 100 frames later. Three or
    // more end the watch for good, so it does not matter if they leave afterwards.
    if (victims::CountOfSort(watchPoint->Position(), kGatheringRadius, kAstronomerBodies) < kGatheringSize) return;
    Hide(waitSign, idleChild);
    Show(usedChild);
    ClearTimers();
}

// Does not call UsableObject::Use, as the other kinds here do first, and so sends the room command
// again at each use.
void RoomCommandSwitch::Use() {
    // Nothing about the switch changes, so without its sound the player could not tell that it had worked.
    PlayUseSound();
    LevelMap::RunRoomCommand(RoomCommandKind::Vacate, {RoomId::None});
}
