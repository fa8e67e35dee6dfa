/*
 * Turns a condition code into a yes or no about one character, and builds the list searches on
 * that answer. Check mostly combines flags from the character's state; some codes extend another
 * code by calling Check again, and a few also ask about the player, the level session or the
 * platform. The small helpers above it hold the combinations that recur, so a change to one of
 * them shifts the meaning of several codes at once. The list functions go through the pointer
 * overload, so a null entry never matches.
 */
#include "characters/character_conditions.h"

#include "characters/character.h"
#include "characters/character_registry.h"
#include "input/touch/mobile_settings.h"
#include "platform/render/sprite.h"
#include "session/level_session.h"

namespace {

// Uses the pointer overload, so the answer is false while there is no player.
bool PlayerIs(ConditionCode code) {
    return CharacterConditions::Check(CharacterRegistry::GetPlayer(), code);
}

// A knocked-out or held character still passes; codes that must exclude those test for them
// separately.
bool InPlay(const CharacterState& state) {
    return !state.IsDead() && !state.IsOutOfPlay();
}

// This does not look at IsOutOfPlay, which is why Undisturbed asks for InPlay as well.
bool Conscious(const CharacterState& state) {
    return !state.IsDead() && !state.IsKnockedOut() && !state.IsIncapacitated();
}

bool OrdinaryNpc(const CharacterState& state) {
    return !state.isPlayer && !state.nonTarget;
}

// The body must be dead, knocked out or incapacitated, and the player must be able to carry: a
// player already linked to someone fails MayCarry, so nothing can be picked up then.
bool CanBePickedUp(const Character& character) {
    const CharacterState& state = character.state;
    return !Conscious(state) && !state.IsOutOfPlay() && !state.GetHolder() && !state.IsHandled() &&
           !state.IsDiscovered() && !state.IsCorpseRemoved() && PlayerIs(ConditionCode::MayCarry) &&
           character.GetSprite() && character.GetSprite()->Object().ActiveInHierarchy();
}

bool IsAlertSource(const Character& character) {
    const CharacterPtr& source = LevelSession::Instance().alertSource;
    // Matches by body id, not by pointer.
    return source && source->GetBodyId() == character.GetBodyId();
}

}  // namespace

bool CharacterConditions::Check(const Character& character, ConditionCode code) {
    using enum ConditionCode;
    const CharacterState& s = character.state;
    switch (code) {
        case UnhandledBody:
            return s.IsDead() && !s.IsHandled() && !s.IsInactive() && !s.IsConcealed() && !s.IsCorpseRemoved();
        // These three codes narrow step by step: a dead body that is engaged is still an
        // UnhandledBody, but neither an UnclaimedBody nor a DiscoveredBody.
        case UnclaimedBody: return Check(character, UnhandledBody) && !s.IsEngaged();
        case DiscoveredBody: return Check(character, UnclaimedBody) && s.IsDiscovered();
        // The leading colons are needed, because the using enum above brings in an enumerator of
        // the same name that would hide the helper.
        case CanBePickedUp: return ::CanBePickedUp(character);
        case CarriedByPlayer: return s.GetHolder() && s.GetHolder()->state.isPlayer && InPlay(s);

        case Alive: return InPlay(s) && s.IsActive();
        // Die is gated by this code, so someone being held cannot die through it.
        case AliveAndFree: return InPlay(s) && s.IsActive() && !s.GetHolder();
        case Present: return InPlay(s) && !s.IsInactive() && s.IsActive() && !s.nonTarget && !s.IsHidden();
        case Standing: return InPlay(s) && !s.noBody && !s.IsKnockedOut() && !s.IsInactive() && !s.IsHidden();
        case OnItsFeet: return !s.IsDead() && !s.IsKnockedOut() && !s.GetHolder();
        case Vulnerable: return Conscious(s) && s.vulnerable;
        case Suspect: return InPlay(s) && !s.nonTarget && !s.IsKnockedOut();
        case FreeTarget: return InPlay(s) && OrdinaryNpc(s) && !s.GetHolder();
        case CanBeBlinded: return InPlay(s) && OrdinaryNpc(s) && !s.flaggedTarget && !s.roleMarkB && !s.noBody;

        case MayCarry: return InPlay(s) && !s.IsKnockedOut() && !s.GetLinkedCharacter() && s.CanCarry();
        // On mobile the session's inputEnabled is not consulted; elsewhere this is false whenever
        // input is switched off.
        case PlayerInControl:
            return s.isPlayer && InPlay(s) && !s.IsKnockedOut() &&
                   (MobileSettings::IsMobile() || LevelSession::Instance().inputEnabled);

        case ConsciousNpc: return Conscious(s) && OrdinaryNpc(s) && !s.noBody && !s.IsInactive();
        case Undisturbed: return Check(character, ConsciousNpc) && InPlay(s) && !s.IsMeterFull() && !s.IsConcealed();
        case Approachable: return Check(character, Undisturbed) && s.approachable;
        case AlertedWitness: return InPlay(s) && OrdinaryNpc(s) && !s.roleMarkB && s.IsAlerted() && !s.IsKnockedOut();
        // Both sides count: the NPC must be able to notice, and the player must pass Present,
        // which fails for a hidden or inactive player.
        case CanNoticePlayer:
            return InPlay(s) && OrdinaryNpc(s) && !s.IsInactive() && !s.ignoresPlayer && !s.IsHidden() &&
                   PlayerIs(Present);
        case MeterMayRise:
            return Check(character, CanNoticePlayer) && !s.IsKnockedOut() && !s.noBody && s.IsMeterEnabled();
        case CanPerceive:
            return Conscious(s) && s.IsOnRoute() && !s.IsMeterFull() && !s.IsAlerted() && !s.IsInactive() &&
                   !s.IsHidden();
        case CanAssist: return !s.isPlayer && !s.noBody && !s.IsAgitated() && !s.IsAlerted() && !s.IsHidden();

        case Dead:
        case Killed: return s.IsDead();
        case Undiscovered: return !s.IsDiscovered();
        case ObjectVictim: return s.objectVictim;
        case OutOfPlay: return s.IsOutOfPlay();
        case NoBody: return s.noBody;
        case HasBody: return !s.noBody;
        case ScriptFlag: return s.HasScriptFlag();
        case NoScriptFlagC: return !s.scriptFlagC;
        case Bearer: return s.roleMarkB;
        case Handled: return s.IsHandled();
        case Held: return s.GetHolder() != nullptr;
        case NotHeld: return !s.GetHolder();
        case Hidden: return s.IsHidden();
        case NotHidden: return !s.IsHidden();
        case Responsive: return !s.IsNoRespond();
        case StimulusMarked: return s.HasStimulusMark();
        case Marked: return s.IsMarked();
        case CorpseRemoved: return s.IsCorpseRemoved();
        case NotFlaggedTarget: return !s.flaggedTarget;

        case AlertSource: return IsAlertSource(character);
        case LevelUnfinished: return CharacterState::IsLevelUnfinished();
        case Always: return true;
        // Leaves the switch for the final return, so None gets the same false as a value that no
        // case lists.
        case None: break;
    }
    return false;
}

bool CharacterConditions::AnyMatches(const CharacterList& characters, ConditionCode code) {
    return PickFromList(characters, code) != nullptr;
}

CharacterPtr CharacterConditions::PickFromList(const CharacterList& characters, ConditionCode code) {
    for (const CharacterPtr& character : characters) {
        if (Check(character, code)) return character;
    }
    return nullptr;
}

// Builds a separate list in the original order, so the source list can change while the caller
// walks the result.
CharacterList CharacterConditions::FilterByCondition(const CharacterList& characters, ConditionCode code) {
    CharacterList matches;
    for (const CharacterPtr& character : characters) {
        if (Check(character, code)) matches.push_back(character);
    }
    return matches;
}
