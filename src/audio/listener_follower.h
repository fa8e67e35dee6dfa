#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"

/// Carries the audio listener along with a target, normally the player's body.
class ListenerFollower final : public Component {
public:
    void SetTarget(const Ref<GameObject>& object) { target = object; }

private:
    void Start() override { Object().AddComponent<AudioListener>(); }
    void LateUpdate() override {
        if (target) Object().SetPosition(target->Position());
    }

    Ref<GameObject> target;
};
