/*
 * Changes the clip, skin, facing, head offset or position of the characters in a list. The
 * animation tasks build on PlayAnimationTask: they call its ActOn to start the clip and add their
 * own step around it. The vector tasks share OffsetTask, which holds the input and checks its
 * variable, and they look the value up again for each member.
 */
#include "npc/tasks/pose_tasks.h"

#include "characters/appearance/character_skin.h"
#include "characters/character.h"
#include "platform/core/random.h"
#include "platform/render/sprite_animator.h"

// Degrees about the z axis: half a turn points the local x axis from (1, 0) to (-1, 0).
constexpr float kLeftwardDegrees = 180;

void PlayAnimationTask::Declare(Settings& settings) {
    settings.Add("animation", animation);
    NpcListTask::Declare(settings);
}

void PlayAnimationTask::ActOn(NpcBrain& member) {
    member.character->PlayAnimation(animation);
}

void BodyAnimationTask::Declare(Settings& settings) {
    PlayAnimationTask::Declare(settings);
    settings.Add("wait", wait);
}

void BodyAnimationTask::OnStart() {
    // Cleared before the base call because, without wait, Finish already runs inside it.
    done = false;
    PlayAnimationTask::OnStart();
}

void BodyAnimationTask::ActOn(NpcBrain& member) {
    PlayAnimationTask::ActOn(member);
    if (wait) {
        // With several members, the first clip to end sets done, and later calls change nothing.
        member.OnClipEnd({this, &BodyAnimationTask::Finish});
    } else {
        Finish();
    }
}

void FreezeAnimationTask::Declare(Settings& settings) {
    PlayAnimationTask::Declare(settings);
    settings.Add("frame", frame);
}

void FreezeAnimationTask::ActOn(NpcBrain& member) {
    const Ref<SpriteAnimator> animator = member.character->body.animator;
    // Tested before playing, so a member without an animator is left untouched.
    if (!animator) return;
    PlayAnimationTask::ActOn(member);
    // The clip is started first so that the frame is set on it; starting it after these two lines
    // would set it moving again.
    animator->Stop();
    animator->SetFrame(frame);
}

void SetSkinVariantTask::Declare(Settings& settings) {
    settings.Add("variant", variant);
    PlayAnimationTask::Declare(settings);
}

void SetSkinVariantTask::ActOn(NpcBrain& member) {
    const Ref<CharacterSkin> skin = member.character->GetSkin();
    if (!skin) {
        result = false;
    } else if (skin->HasVariant(variant)) {
        skin->SetVariant(variant);
        PlayAnimationTask::ActOn(member);
        result = true;
    }
}

void CharacterListTask::Declare(Settings& settings) {
    settings.Add("mode", mode);
    NpcListTask::Declare(settings);
}

void CharacterListTask::ActOn(NpcBrain& member) {
    // Drawn anew for each member, so in Random mode one list can end up facing both ways.
    const bool left = mode == FacingMode::Random ? Random::Range(0, 2) == 0 : mode == FacingMode::Left;
    // Sets the whole rotation, so any earlier tilt about x or y is lost.
    member.Object().SetEulerAngles({0, 0, left ? kLeftwardDegrees : 0});
}

void OffsetTask::Declare(Settings& settings) {
    settings.Add("vector", vector);
    NpcListTask::Declare(settings);
}

void OffsetTask::Validate(const Node& where, const VariableTable& variables) const {
    NpcListTask::Validate(where, variables);
    // The check takes no account of zero or restore, although either makes its task ignore the
    // vector.
    RequireVariable<Vec3>(where, variables, vector.variable);
}

void SetHeadOffsetTask::Declare(Settings& settings) {
    OffsetTask::Declare(settings);
    settings.Add("zero", zero);
}

void SetHeadOffsetTask::ActOn(NpcBrain& member) {
    // zero wins over the vector. With neither, the member keeps the head offset it has.
    if (zero) {
        member.character->SetHeadOffset({});
    } else if (const Vec3* offset = vector.Find(Owner())) {
        member.character->SetHeadOffset(*offset);
    }
}

void RestorePositionTask::Declare(Settings& settings) {
    OffsetTask::Declare(settings);
    settings.Add("restore", restore);
}

void RestorePositionTask::ActOn(NpcBrain& member) {
    // restore wins here too, and the vector isn't looked up.
    if (restore) {
        member.character->RestoreSavedPosition();
    } else if (const Vec3* offset = vector.Find(Owner())) {
        member.character->Translate(*offset);
    }
}
