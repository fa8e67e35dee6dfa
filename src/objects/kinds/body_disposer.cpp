/*
 * Supplies the steps that body-taking machines combine: setting up the stimulus, taking a victim,
 * alarming onlookers, making the body vanish and playing the closing sequence. The victim is not
 * stored here but read from the own stimulus, so it stays available between the timed steps.
 */
#include "objects/kinds/body_disposer.h"

#include "characters/character.h"
#include "npc/stimuli/stimulus.h"
#include "objects/base/object_names.h"
#include "objects/base/victims.h"
#include "platform/render/sprite_animator.h"

Stimulus& BodyDisposer::InitDisposer(int radius, const TextKey& title, const TextKey& popup) {
    SetStimulus(StimulusType::Dispose, radius);
    AddStimulusListener(kVictimScore, popup);
    SetHintClip(HintClip::Usable);
    FormatTitle(title);
    return *ownStimulus;
}

bool BodyDisposer::TakeVictim() {
    ExcludePlayer(*ownStimulus);
    // True means that the emission went through, not that a character was reached. Callers that
    // need one must still check Victim.
    if (!EmitForPlayer()) return false;
    // A wreck does not react, so nothing else marks it dealt with: one seen on its way in would otherwise go on
    // calling Haulers once it is gone.
    if (Victim()) Victim()->state.SetHandled(true);
    return true;
}

const CharacterPtr& BodyDisposer::Victim() const {
    return ownStimulus->LastReached;
}

void BodyDisposer::DrawOnlookers(NpcTreeId tree, float distance) const {
    SelectCharacters(*this, tree, distance);
    if (Victim()) PlaySound(Victim()->GetHurtSounds(), {.follows = false});
}

void BodyDisposer::VanishVictim() {
    victims::Vanish(Victim());
}

void BodyDisposer::InitSequence() {
    sequenceChild = FindChild(object_names::kSequence);
    Hide(sequenceChild);
}

void BodyDisposer::ShowSequence() const {
    if (AnimatorOf(sequenceChild)) Show(sequenceChild);
}

void BodyDisposer::PlaySequence(Callback done) const {
    const Ref<SpriteAnimator> animator = AnimatorOf(sequenceChild);
    // Without an animator the callback is dropped, so done never runs.
    if (!animator) return;
    ShowSequence();
    animator->Play();
    animator->onCompleted = std::move(done);
}
