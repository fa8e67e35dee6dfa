#pragma once

#include <string>

#include "characters/character_animation.h"
#include "npc/brain/npc_brain.h"

class CharacterMover;
class UsableObject;

/// The player's brain. It does not think: each frame it turns the input into one main action, then use and carry,
/// and five times a second it looks round for what the player could act on.
class PlayerController final : public NpcBrain {
public:
    void Init(const CharacterPtr& owner) override;
    void Release() override;

    void Tick();

    // Actions (player_actions.cpp).
    /// The Trainee's attack: a knock-out from close up, or a swing when nobody is in reach.
    void Attack();
    void AttackAnimation();
    /// Emits the player's own stimulus, and deals with what comes of it.
    void Strike();
    void Idle();
    void Interact();
    void ItemAction();
    void Move();
    void UseObject();
    void Carry();
    /// The Wrecker powers up, out of the player's hands.
    void StartLockedAnimation();

    // Reach (reach_scans.cpp).
    void ScanUsableObjects();
    void HighlightCharacters();
    void ShowActionPrompt();
    static bool IsTouchUsable(const UsableObject& object);
    /// Whom the carry button would pick up.
    const CharacterPtr& GetHighlightedCharacter() const { return highlightedPickUp; }

private:
    /// What the player asked for at the last poll.
    struct Requests {
        bool attack = false;
        bool special = false;
        bool modifier = false;
        bool interact = false;
        bool use = false;
        bool carry = false;
        bool itemAction = false;
        bool moving = false;
    };

    /// Within `object` and `freeHighlight`, things count as seen even through a wall.
    struct Reach {
        float object = 0;
        float pickUp = 0;
        float freeHighlight = 0;
    };

    bool MayAct() const;
    void PollInput();
    /// True when the action was to move.
    bool RunMainAction();
    void Walk();
    void UpdateTrail();

    void PlayUntilEvent(CharacterAnimation animation, Callback onEvent);
    void CloseStrike(const CharacterPtr& target);
    void OnSwingEvent();
    void OnItemEvent();
    void OnLockedAnimationDone();
    void TryHide();
    bool TryUseAlternate();

    Ref<UsableObject> FindObjectInReach() const;
    void ShowObjectPrompt(const UsableObject& object);
    bool IsInView(const Character& other, float distance) const;

    Ref<CharacterMover> mover;
    Requests asked;
    Reach reach;
    std::string pickUpTitle;
    CharacterPtr highlightedPickUp;
    Vec3 lastBodyPosition{};
    int interactHoldCount = 0;
    bool active = false;
    bool poweringUp = false;
    /// The last object scan put a place to leave a body in the carry prompt.
    bool offersDisposal = false;
};
