#pragma once

#include <string>
#include <vector>

#include "characters/actions/action_kind.h"
#include "characters/character_fwd.h"
#include "platform/behaviour/behavior.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

class NpcBrain;
class UsableObject;

using NpcList = std::vector<Ref<NpcBrain>>;
/// The tree variable through which tasks name the characters they act on.
using SharedNpcList = Shared<NpcList>;

/// Whether a cancelled action also gives up the spot that the character holds.
enum class CarriedItem { Keep, Release };

/// The component on every character's body: it hosts the behaviour tree, perceives, and performs the actions that
/// trees and level objects ask for. The player's controller derives from it.
///
/// The long actions end in the callbacks of the body's animator, and then call the `completion` they were given.
class NpcBrain : public Component {
public:
    virtual void Init(const CharacterPtr& owner) { Bind(owner); }
    /// Stops the tree and lets go of the character, at despawn.
    virtual void Release();
    void Bind(const CharacterPtr& owner);

    /// Runs `action` later, unless the character has been despawned by then.
    void CallLater(int frames, Callback action);
    // The callbacks of the body's animator. Each is cleared as it fires.
    void OnClipEvent(Callback action);
    void OnClipEnd(Callback action);

    // Trees.
    /// Runs `startTree`, or `returnTree` if there is none; interruptions lead back to `returnTree`.
    void SetTrees(const TreeRef& startTree, const TreeRef& returnTree);
    void SetCurrentTree(const TreeRef& tree) { currentTree = tree; }
    void ResumeCurrentTree();
    void ResumeDefaultTree();
    /// The carried item's tree if it has one, else the current tree.
    void ResumeItemTree();
    void StartBaseTree();
    void StartVictoryTree();
    void EnterEffectTree();
    bool IsOnSpecialTree() const;
    /// Adopts the running tree, and takes away what the role gave.
    void ResetToActive();
    /// Back to the base tree shortly, unless somebody is still wanted.
    void CalmDown();

    // The body.
    void KnockOutFor(int frames);
    void FaceTowards(const CharacterPtr& other);
    void FaceAndPause(const CharacterPtr& other);
    /// Drops the animator's callbacks and stops the body where it is.
    void CancelAction(CarriedItem item);
    void Vanish();
    void VanishAfterCorpse();
    void Hop();
    void SwapForFreeItem();

    // Pickups. The level remembers one dropped object at a time.
    void DropObject();
    void DropObjectVariant(ActionKind kind);
    static void RemoveDroppedObject();
    /// A pickup that the level does not remember.
    Ref<UsableObject> SpawnObjectHere(ActionKind kind);

    // Perception (npc_perception.cpp).
    void Perceive();
    /// Whom to suspect for `seenBody`: the player if in sight, else whoever stands nearest to it.
    CharacterPtr FindVisibleCharacter(const CharacterPtr& seenBody);
    void ReactToSighting(const CharacterList& seen);
    void NoticeCharacter(const CharacterPtr& noticed);
    void AddSeen(const CharacterPtr& seen);
    void StartAlarmTree();
    void StartChaseTree(const CharacterPtr& noticed);
    void ScheduleSearchTree();
    void RecruitAssistants(const CharacterPtr& noticed);
    static void ScheduleAssistant(const CharacterPtr& assistant, const CharacterPtr& noticed, int delayFrames);

    // Scripted actions (npc_actions.cpp).
    void RaiseAlarm();
    void ReportSelf();
    void TraceStep();
    void LieDown(const Callback& completion);
    /// Stops the alert source, and gives this character a spot beside it.
    void Apprehend();
    void PlayCaughtAnimation();
    void TakeDownAlertSource(const Callback& completion);
    static void TakeOutOfPlay(const CharacterPtr& target);
    static Vec3 FindFreeSpotBeside(Vec3 position);
    /// Shoulders `taken` for good.
    void TakeCharacter(const Callback& completion, const CharacterPtr& taken);
    void AnimateAlertSource();
    /// Removes the character from the level, with whatever it carries.
    void Unlink();
    /// Makes the nearest reported wreck the carried item; no item when there is none.
    void ClaimNearestBody();
    void Stagger(const Delegate<void(NpcBrain&)>& completion);
    /// Moves the body to `destination` at the clip's event frame, and then calls `atEvent`.
    void PlayUseAnimation(const Callback& completion, const Callback& atEvent, Vec2 destination);

    // Carrying (npc_carrying.cpp).
    void PickUpCharacter(const CharacterPtr& carried);
    void DropCarried(const CharacterPtr& carried, const Callback& completion = {});
    /// Into an object that hides it.
    void StashCarried(const CharacterPtr& carried, const Callback& completion = {});
    /// At an object that takes it; the body is down when this returns.
    void DumpCarried(const CharacterPtr& carried, const Callback& completion = {});
    void ReleaseCarried();
    void PutDownCarried();
    void PlaceCarried();
    void HideCarried(const CharacterPtr& carried);
    void PlayCarriedAnimation();

    /// None once released.
    CharacterPtr character;
    Ref<Behavior> behavior;
    /// The tree to return to after an interruption.
    TreeRef currentTree;
    /// The tree it was spawned with.
    TreeRef defaultTree;
    std::string alarmText;

protected:
    /// CalmDown, SwapForFreeItem and Hop can be called by name.
    void OnMessage(std::string_view message) override;

private:
    void WatchWrecksAsResponder();
    void Bark();
    void Lift(const CharacterPtr& carried);
    void BeginCarryAction();
    void EndCarryAction(const Callback& completion = {});
    Ref<UsableObject> SpawnPickup(const std::string& prefab, ActionKind kind);

    bool inCarryAction = false;
};
