/*
 * Holds one character's condition as plain values that status effects, icons and other systems
 * share. Most of the inline setters go through one private template, Change, which writes only on
 * a real difference and then raises `dirty`. A smaller group of setters and all the public fields
 * are written directly and leave `dirty` as it was. Status effects write here on their steps,
 * often the same value tick after tick, and some also keep their progress here. References to
 * other characters are owning, so ForgetOthers has to be called when a level ends.
 */
#pragma once

#include "characters/character_fwd.h"
#include "characters/character_role.h"
#include "characters/voice_type.h"
#include "npc/stimuli/stimulus_type.h"
#include "session/play_mode.h"

/// The flags and small values that the rest of the game tests and sets on a character. They carry
/// no behaviour: CharacterConditions and the overhead icons give them their meaning. A change to
/// anything an icon may show raises `dirty`.
class CharacterState {
public:
    explicit CharacterState(Character& owner) : owner(owner) {}

    static bool IsLevelUnfinished();

    bool IsDead() const { return dead; }
    void SetDead(bool value) { Change(dead, value); }
    bool IsOutOfPlay() const { return outOfPlay; }
    void SetOutOfPlay(bool value) { Change(outOfPlay, value); }
    bool IsKnockedOut() const { return knockedOut; }
    void SetKnockedOut(bool value) { Change(knockedOut, value); }
    bool IsOnRoute() const { return onRoute; }
    void SetOnRoute(bool value) { Change(onRoute, value); }
    bool IsReporting() const { return reporting; }
    void SetReporting(bool value) { Change(reporting, value); }
    bool IsAgitated() const { return agitated; }
    void SetAgitated(bool value) { Change(agitated, value); }
    // Also the first-step marker of the Exhausted effect: while it is raised, a step only refills
    // stamina and doesn't empty it again.
    bool IsEffectLocked() const { return effectLocked; }
    void SetEffectLocked(bool value) { Change(effectLocked, value); }
    // The same kind of marker for the Rush effect, raised together with the full effect amount and
    // lowered when the rush is reverted.
    bool IsEffectMarked() const { return effectMarked; }
    void SetEffectMarked(bool value) { Change(effectMarked, value); }
    bool IsIncapacitated() const { return incapacitated; }
    void SetIncapacitated(bool value) { Change(incapacitated, value); }
    bool IsDiscovered() const { return discovered; }
    void SetDiscovered(bool value) { Change(discovered, value); }
    bool IsHandled() const { return handled; }
    void SetHandled(bool value) { Change(handled, value); }
    bool IsEngaged() const { return engaged; }
    void SetEngaged(bool value) { Change(engaged, value); }
    // `active` and `inactive` are separate flags. Setting one leaves the other alone, so a caller
    // that wants them opposed has to set both.
    bool IsActive() const { return active; }
    void SetActive(bool value) { Change(active, value); }
    bool IsInactive() const { return inactive; }
    void SetInactive(bool value) { Change(inactive, value); }
    bool IsMeterFull() const { return meterFull; }
    void SetMeterFull(bool value) { Change(meterFull, value); }
    bool IsMeterEnabled() const { return meterEnabled; }
    void SetMeterEnabled(bool value) { Change(meterEnabled, value); }
    // The MeterFull effect raises this on each of its steps, so lowering it lasts only until the
    // next tick while that effect is on the character.
    bool IsMeterShown() const { return meterShown; }
    void SetMeterShown(bool value) { Change(meterShown, value); }
    bool IsCarryHighlighted() const { return carryHighlighted; }
    void SetCarryHighlighted(bool value) { Change(carryHighlighted, value); }
    bool IsInPlayerView() const { return inPlayerView; }
    void SetInPlayerView(bool value) { Change(inPlayerView, value); }
    bool IsStrikeHighlighted() const { return strikeHighlighted; }
    void SetStrikeHighlighted(bool value) { Change(strikeHighlighted, value); }
    bool IsPlayerInEarshot() const { return inPlayerEarshot; }
    void SetPlayerInEarshot(bool value) { Change(inPlayerEarshot, value); }
    bool IsRunning() const { return running; }
    void SetRunning(bool value) { Change(running, value); }
    bool IsBlinded() const { return blinded; }
    void SetBlinded(bool value) { Change(blinded, value); }
    bool IsSpecialUsed() const { return specialUsed; }
    void SetSpecialUsed(bool value) { Change(specialUsed, value); }
    bool HasScriptFlag() const { return scriptFlag; }
    void SetScriptFlag(bool value) { Change(scriptFlag, value); }
    bool GetScriptFlagB() const { return scriptFlagB; }
    void SetScriptFlagB(bool value) { Change(scriptFlagB, value); }
    // Raised as soon as a DelayedDeath effect is constructed, long before its step, and lowered
    // just before that step kills the character.
    bool IsMarked() const { return marked; }
    void SetMarked(bool value) { Change(marked, value); }
    bool GetObjectFlag() const { return objectFlag; }
    void SetObjectFlag(bool value) { Change(objectFlag, value); }
    bool HasIconTag() const { return iconTag; }
    void SetIconTag(bool value) { Change(iconTag, value); }
    bool IsInSpecialRoom() const { return inSpecialRoom; }
    void SetInSpecialRoom(bool value) { Change(inSpecialRoom, value); }
    bool IsHidden() const { return hidden; }
    void SetHidden(bool value) { Change(hidden, value); }
    bool IsCorpseRemoved() const { return corpseRemoved; }
    void SetCorpseRemoved(bool value) { Change(corpseRemoved, value); }

    bool IsAlerted() const { return alerted; }
    /// Becoming alerted also points the touch HUD's marker at the character.
    void SetAlerted(bool value);

    int GetMeter() const { return meter; }
    void SetMeter(int value) { Change(meter, value); }
    // Counted down by one on each step of the KnockedOut effect, which ends at zero or below. Set
    // to 3, it lets the character recover on the third step.
    int GetKnockOutTime() const { return knockOutTime; }
    void SetKnockOutTime(int frames) { Change(knockOutTime, frames); }
    // A rush sets this to 100 and takes 0.7 off on each step, the first included. After 142 steps
    // 0.6 is left, and step 143 brings it below zero and ends the rush.
    float GetEffectAmount() const { return effectAmount; }
    void SetEffectAmount(float value) { Change(effectAmount, value); }
    float GetFactor() const { return factor; }
    void SetFactor(float value) { Change(factor, value); }

    /// Who carries this character, and whom this character carries.
    const CharacterPtr& GetHolder() const { return holder; }
    // Sets this side only. The other character's `linked` isn't touched, so a caller that picks up
    // or drops somebody has to update both characters.
    void SetHolder(const CharacterPtr& value) { Change(holder, value); }
    const CharacterPtr& GetLinkedCharacter() const { return linked; }
    void SetLinkedCharacter(const CharacterPtr& value) { Change(linked, value); }

    // From here to SetCanCarry the setters bypass Change, so these values can change without
    // asking for an icon rebuild. An icon that came to depend on one of them would go stale.
    bool IsNoRespond() const { return noRespond; }
    void SetNoRespond(bool value) { noRespond = value; }
    bool HasStimulusMark() const { return stimulusMark; }
    void SetStimulusMark(bool value) { stimulusMark = value; }
    bool UsesAllObjects() const { return usesAllObjects; }
    void SetUsesAllObjects(bool value) { usesAllObjects = value; }
    bool IsCarriedBodyHidden() const { return carriedBodyHidden; }
    void SetCarriedBodyHidden(bool value) { carriedBodyHidden = value; }
    bool IsConcealed() const { return concealed; }
    void SetConcealed(bool value) { concealed = value; }
    bool CanCarry() const { return canCarry; }
    void SetCanCarry(bool value) { canCarry = value; }

    bool IgnoresStimulus(StimulusType type) const;

    /// Drops every reference to other characters, so that none keeps another alive after a level.
    void ForgetOthers();

    // Change only raises this. Whoever rebuilds the icons has to lower it, or they would be
    // rebuilt at every look.
    bool dirty = false;          ///< The overhead icons need a rebuild.
    bool objectVictim = false;   ///< Killed by a machine, not by hand.
    bool noBody = false;         ///< Vanishes instead of leaving a wreck.
    bool flaggedTarget = false;  ///< A responder.
    bool roleMarkA = false;      ///< A visitor or repairer.
    bool roleMarkB = false;      ///< A bearer.
    bool roleMarkC = false;      ///< A reinforcement.
    bool roleMarkD = false;      ///< A guard, who answers a strike.
    bool nonTarget = false;      ///< Does not count towards the level's targets.
    bool vulnerable = true;
    bool scriptFlagC = false;
    // StatusEffects::GetTargets goes by this flag when it leaves the player out of the Npcs
    // target.
    bool isPlayer = false;
    bool facingLeft = false;
    bool ignoresPlayer = false;
    bool interactionMark = false;  ///< Has had enough of being talked to.
    bool approachable = true;
    // Owning pointers, as are `sightedCharacter`, `holder` and `linked`. Two characters that refer
    // to each other form a cycle that reference counting alone can't free.
    CharacterList seenBodies;
    // May hold a type more than once, because effects append without looking for it first. The
    // revert of StrikeProof erases every entry of its strike types, whoever added them.
    std::vector<StimulusType> ignoredStimuli;
    std::vector<int> objectMarks;
    CharacterPtr sightedCharacter;  ///< Whom this witness is about to report.
    CharacterRole role = CharacterRole::Crowd;
    VoiceType voice = VoiceType::None;
    // Read by the Carrying effect, which slows a Trainee twice as much as the other modes.
    PlayMode playMode = PlayMode::Auditor;

private:
    // T is deduced from both arguments, so field and value must have exactly the same type. For
    // the character pointers the comparison is by identity.
    template <typename T>
    void Change(T& field, const T& value) {
        // Effects set the same flag on every tick. Without this test each of those writes would
        // raise `dirty` and cause a needless rebuild.
        if (field != value) {
            field = value;
            dirty = true;
        }
    }

    // A reference member, so one state can't be assigned over another; a character's state is
    // changed value by value.
    Character& owner;
    CharacterPtr holder;
    CharacterPtr linked;
    int meter = 0;
    int knockOutTime = 0;
    float effectAmount = 0;
    float factor = 1;
    bool alerted = false;
    bool dead = false;
    bool outOfPlay = false;
    bool knockedOut = false;
    bool onRoute = false;
    bool reporting = false;
    bool agitated = false;
    bool effectLocked = false;
    bool effectMarked = false;
    bool incapacitated = false;
    bool discovered = false;
    bool handled = false;
    bool engaged = false;
    // Together with `meterEnabled`, `usesAllObjects` and `canCarry`, the private flags that start
    // out true.
    bool active = true;
    bool inactive = false;
    bool meterFull = false;
    bool meterEnabled = true;
    bool meterShown = false;
    bool carryHighlighted = false;
    bool inPlayerView = false;
    bool strikeHighlighted = false;
    bool inPlayerEarshot = false;
    bool running = false;
    bool blinded = false;
    bool specialUsed = false;
    bool scriptFlag = false;
    bool scriptFlagB = false;
    bool marked = false;
    bool objectFlag = false;
    bool iconTag = false;
    bool inSpecialRoom = false;
    bool hidden = false;
    bool corpseRemoved = false;
    bool noRespond = false;
    bool stimulusMark = false;
    bool usesAllObjects = true;
    bool carriedBodyHidden = false;
    bool concealed = false;
    bool canCarry = true;
};
