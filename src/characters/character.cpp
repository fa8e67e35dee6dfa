/*
 * Ties a character's body, skin, icons and walker together and keeps them in step from frame to
 * frame. AttachBody comes first: it creates the body, binds the parts and registers Tick. Tick
 * keeps the figure upright and the brain's tree running, TickEffects sets depth, facing and status
 * effects, and TickPerception lets the brain perceive at intervals. For movement, SetMoveTarget
 * stores the goal and MoveToTarget hands it to the walker, whose speed SetMoveSpeed sets and
 * PlayAnimation reads for the walk clip.
 */
#include "characters/character.h"

#include <array>

#include "characters/actions/character_actions.h"
#include "characters/appearance/character_skin.h"
#include "characters/character_registry.h"
#include "characters/effects/status_effects.h"
#include "characters/icons/character_icons.h"
#include "characters/items/level_item.h"
#include "characters/npc_path_walker.h"
#include "characters/rooms/level_map.h"
#include "foundation/debug/debug_trace.h"
#include "foundation/game_object_util.h"
#include "foundation/localized_text.h"
#include "foundation/scheduler.h"
#include "foundation/util/math_util.h"
#include "npc/brain/npc_brain.h"
#include "npc/stimuli/stimulus.h"
#include "platform/core/log.h"
#include "platform/physics/character_mover.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "session/level_session.h"
#include "session/scene_starters.h"
#include "ui/hud/floating_score.h"

namespace {

const TextKey kDisplayName{"characters.warden"};

constexpr int kPerceptionPeriod = 46;
constexpr int kMaxTraceLines = 100;
constexpr float kWalkFramesPerUnitOfSpeed = 11;

// Every walk or run gets a small bonus or handicap, so that a crowd does not march in step.
constexpr float kSpeedBonusStep = 0.05F;
constexpr std::array kSpeedBonusSteps{-3, -2, -1, 0, 1, 2, 3};
constexpr std::array kSpeedBonusChances{20, 40, 70, 100, 70, 40, 20};

// Body names choose the voice; all others speak low.
constexpr std::array<std::string_view, 4> kHighVoices{"unit_1", "unit_3", "baths", "museum"};
constexpr std::array<std::string_view, 3> kSilentVoices{"hauler", "welder", "sweeper"};

/// A heading straight up or down counts as right, whatever the rounding.
constexpr float kLeftOfVertical = -1e-5F;

}  // namespace

Character::Character()
    : ownStimulus(std::make_shared<Stimulus>(StimulusType::Shove)),
      displayName(LocalizedText::Get(kDisplayName)),
      icons(std::make_unique<CharacterIcons>(*this)),
      actions(std::make_unique<CharacterActions>(*this)),
      floatingScore(std::make_unique<FloatingScore>()) {}

Character::~Character() = default;

// Uses shared_from_this, so a shared_ptr must already own the character; the constructor could not
// call it. Without a body it returns with attached still false, and SetPosition and SetBodyName
// then do nothing.
void Character::AttachBody(const Ref<GameObject>& prefab) {
    body.bodyObject = GameObjectUtil::Instantiate(prefab);
    if (!body.bodyObject) {
        Log::Error("A character has no body prefab");
        return;
    }
    // Added ahead of the other parts because Trace writes nothing while this is null.
    trace = body.bodyObject->AddComponent<DebugTrace>();
    body.Bind(*this);
    savedRotation = body.mainSprite->Object().Rotation();
    CharacterRegistry::AddTicked(shared_from_this());
    Scheduler::AddCharacterTick({this, &Character::Tick});
    Trace("attached");
    savedMarkerPosition = body.markerRoot->LocalPosition();
    icons->Attach();
    CreateSpeechBubble();
    bodyName = body.bodyObject->Name();
    body.walker->Bind(*this);
    attached = true;

    skin = body.bodyObject->GetComponent<CharacterSkin>();
    const bool ownSkin = static_cast<bool>(skin);
    if (!ownSkin) skin = body.bodyObject->AddComponent<CharacterSkin>();
    skin->Bind(*this);
    // A skin added here was bound with an empty variant list, so Bind built no table. The list is
    // filled afterwards, for a later Rebuild to read.
    if (!ownSkin) skin->InitDefaultVariants();
    ChooseVoice();
}

void Character::ChooseVoice() {
    const auto matchesAny = [this](const auto& prefixes) {
        return std::any_of(prefixes.begin(), prefixes.end(), [this](auto prefix) { return MatchesName(prefix); });
    };
    // High is tried before silent, and names match by prefix: "unit_12" starts with "unit_1" and
    // so speaks high.
    state.voice = matchesAny(kHighVoices)     ? VoiceType::High
                  : matchesAny(kSilentVoices) ? VoiceType::Silent
                                              : VoiceType::Low;
    Trace(NameOf(state.voice));
}

void Character::Tick() {
    if (!body.mainSprite) body.mainSprite = body.FindMainSprite();
    if (!body.bodyObject || !body.mainSprite) {
        Log::Info("Character {} has lost its body", bodyName);
        return;
    }
    if (brain && (!brain->behavior || !brain->behavior->Tree())) brain->ResumeCurrentTree();
    KeepUpright();
    if (noticeActive && keepRotation && !state.GetHolder()) UpdateNoticeMarker();
}

// A held figure takes the rotation of its holder's sprite. Otherwise its local rotation cancels
// the body's: with the body turned by 90 degrees and no saved rotation, upright is minus 90
// degrees, and the two add up to none.
void Character::KeepUpright() {
    if (!body.bodyObject || !body.mainSprite) return;
    GameObject& figure = body.mainSprite->Object();
    if (const CharacterPtr& holder = state.GetHolder()) {
        body.bodyObject->SetRotation(Quat());
        if (holder->GetSprite()) figure.SetRotation(holder->GetSprite()->Object().Rotation());
    } else if (keepRotation) {
        // Most frames nothing has turned, and a write would make every marker work out its place again.
        const Quat upright = glm::conjugate(body.bodyObject->Rotation()) * savedRotation;
        if (figure.LocalRotation() != upright) figure.SetLocalRotation(upright);
    }
}

void Character::TickEffects() {
    GameObject* object = body.bodyObject.Get();
    if (!object) {
        Log::Info("Character {} has lost its body", bodyName);
        return;
    }
    const GameObject::Placement& placement = object->WorldPlacement();
    // A heading of 180 degrees gives x = -1, which is left. At 90 degrees rounding can give about
    // -4e-8 instead of 0; that is above -1e-5, so it stays right.
    const bool headsLeft = placement.axes[0].x < kLeftOfVertical;
    if (depthSorted && !state.noBody) {
        constexpr float kSameDepth = 1e-4F;
        const float depth = GameObjectUtil::GetDepthForY(placement.origin.y);
        if (std::abs(depth - placement.origin.z) > kSameDepth) GameObjectUtil::SetZ(object, Space::World, depth);
    }
    // While the player has control, the controls set the facing.
    if (!state.isPlayer || !LevelSession::Instance().inputEnabled) SetFacing(headsLeft);
    // The lock lasts as long as the Recover clip plays. IsPlaying is also false without an
    // animator, so the lock does not wait for a clip that cannot run.
    if (shakingOffExhaustion && !IsPlaying(CharacterAnimation::Recover)) LiftEffectLock();
    icons->Update();
    if (statusEffects.empty()) {
        params.ResetScales();
    } else {
        StatusEffects::Tick(shared_from_this());
    }
}

void Character::TickPerception() {
    // The counter rises before the test: 45 calls return here, and the 46th resets it and
    // perceives.
    if (++perceptionCounter < kPerceptionPeriod) return;
    perceptionCounter = 0;
    if (brain) brain->Perceive();
}

Vec3 Character::GetPosition() const {
    // Without a body the answer is (1, 1, 1), not the origin, and a caller cannot tell it from a
    // real place.
    return body.bodyObject ? body.bodyObject->Position() : Vec3(1);
}

Vec3 Character::GetHeadPosition() const {
    return GetPosition() + (body.controller ? body.controller->Center() : Vec3()) + headOffset;
}

void Character::SetPosition(float x, float y, float z) {
    if (attached && body.bodyObject) body.bodyObject->SetPosition({x, y, z});
}

void Character::Translate(Vec3 offset) {
    // Moves the marker root, not the body, so GetPosition does not change. Offsets add up until
    // RestoreSavedPosition goes back to the place noted in AttachBody.
    if (body.markerRoot) body.markerRoot->SetLocalPosition(body.markerRoot->LocalPosition() + offset);
}

void Character::RestoreSavedPosition() {
    if (body.markerRoot) body.markerRoot->SetLocalPosition(savedMarkerPosition);
}

// With centre and head offset at zero, GetHeadPosition equals GetPosition, and GetRoom looks there
// too. Calls must alternate with RestoreControllerShape, since a second save in a row would store
// the zero centre.
void Character::SaveControllerShape() {
    if (!body.controller) return;
    savedControllerCentre = body.controller->Center();
    body.controller->SetCenter({});
    headOffset = {};
}

void Character::RestoreControllerShape() {
    if (!body.controller) return;
    body.controller->SetCenter(Vec3(savedControllerCentre, 0));
    body.bodyObject->SetRotation(Quat());
}

void Character::SetFacing(bool left) {
    if (!body.mainSprite) return;
    // Mirroring is a scale of -1 in x. The scale is written only when the side changes, and the
    // write sets the size to 1 both ways.
    if (body.mainSprite->FlipX() != left) body.mainSprite->SetScale({left ? -1 : 1, 1});
    state.facingLeft = left;
}

RoomId Character::GetRoom() const {
    return LevelMap::FindRoomAt(GetHeadPosition());
}

void Character::SetMoveSpeed(MovementType type, float factor) {
    if (!body.walker) return;
    float speed = params.GetMoveSpeed(type) * factor;
    if (type == MovementType::Walk || type == MovementType::Run) {
        // Added after the factor, so the factor does not scale it: a base of 2 with factor 1.5
        // gives 3, and a step of -2 makes that 2.9. The limits are -0.15 and +0.15.
        speed += static_cast<float>(MathUtil::PickByChance(kSpeedBonusSteps, kSpeedBonusChances)) * kSpeedBonusStep;
    }
    body.walker->speed = speed;
    body.walker->moveType = type;
}

void Character::SetMoveTarget(const Ref<GameObject>& target) {
    if (!target) return;
    if (IsTracing()) Trace(fmt::format("move target {}", target->InstanceId()));
    moveTarget = target;
}

void Character::MoveToTarget(Callback onArrive, WalkMode mode) {
    if (!moveTarget || !body.walker) return;
    Trace("sets off");
    body.walker->Stop();
    body.walker->SetTarget(moveTarget, mode);
    body.walker->RequestPath(moveTarget);
    // Set last, so that nothing the calls above do to the walker's callback can wipe the new one.
    body.walker->onArrive = std::move(onArrive);
}

void Character::PlayAnimation(CharacterAnimation animation) {
    if (!body.animator) return;
    const Clip* clip = body.animator->GetClipByName(NameOf(animation));
    // Idle skips the test for a clip that is already playing, so asking for it again starts it
    // afresh. Other animations carry on undisturbed.
    if (animation == CharacterAnimation::Idle) {
        // An exhausted or powering-up Wrecker must be left to finish.
        if (state.playMode == PlayMode::Wrecker && state.IsEffectLocked()) return;
    } else if (body.animator->IsPlaying() && body.animator->CurrentClip() == clip) {
        return;
    }
    // A variant's library may lack the clip. The body then gives up the variant and looks once
    // more in its default library.
    if (!clip && skin && skin->IsSwapped()) {
        skin->SetVariant(SkinVariant::Default);
        clip = body.animator->GetClipByName(NameOf(animation));
    }
    if (!clip) return;
    body.animator->Play(*clip);
    // Checked after Play, so it sees the new clip. A walker speed of 2 gives 22 frames a second,
    // which ties the steps to the ground covered.
    if (IsPlaying(CharacterAnimation::Walk)) body.animator->SetClipFps(body.walker->speed * kWalkFramesPerUnitOfSpeed);
}

bool Character::HasAnimation(CharacterAnimation animation) const {
    return body.animator && body.animator->GetClipByName(NameOf(animation));
}

bool Character::IsPlaying(CharacterAnimation animation) const {
    return body.animator && body.animator->IsPlaying(NameOf(animation));
}

bool Character::IsCurrentAnimation(CharacterAnimation animation) const {
    // Unlike IsPlaying, this does not ask whether the clip is still running; its name is enough.
    return body.animator && body.animator->CurrentClip() && body.animator->CurrentClipName() == NameOf(animation);
}

void Character::ClearAnimationCallbacks() {
    if (!body.animator) return;
    body.animator->onEvent = nullptr;
    body.animator->onCompleted = nullptr;
}

void Character::SetCarriedItem(const Ref<LevelItem>& item) {
    if (item && IsTracing()) Trace(fmt::format("takes item {}", item->Object().InstanceId()));
    // The copy is made before exchange moves carriedItem out, so passing carriedItem itself does
    // not lose it. Null empties the hand: after item A and then null, previousItem is A; after a
    // second null it is null too.
    previousItem = std::exchange(carriedItem, Ref<LevelItem>(item));
}

bool Character::UseCarriedItem() {
    if (carriedItem) carriedItem->SetUsed(true);
    return static_cast<bool>(carriedItem);
}

void Character::SetBodyName(std::string_view name) {
    // Only the object is renamed. MatchesName follows the new name, while bodyName, used in the
    // log, and the voice stay as AttachBody set them.
    if (attached && body.bodyObject) body.bodyObject->SetName(name);
}

bool Character::MatchesName(std::string_view prefix) const {
    return prefix.empty() || (body.bodyObject && body.bodyObject->Name().starts_with(prefix));
}

void Character::RefreshIcons() {
    if (body.bodyObject) icons->UpdateSecondary();
}

std::vector<Ref<Sprite>> Character::IconsShown() const {
    return icons->Shown();
}

bool Character::IsTracing() const {
    return trace && MenuSceneStarter::TracesEnabled();
}

void Character::Trace(std::string_view line) {
    if (!IsTracing()) return;
    // Tested before adding: at a count of 100 the line still goes in, while at 101 the trace is
    // emptied first and restarts with the note.
    if (trace->GetCount() > kMaxTraceLines) {
        trace->Clear();
        trace->Add("(earlier lines dropped)");
    }
    trace->Add(line);
}
