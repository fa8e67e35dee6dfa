#pragma once

#include <optional>

#include "npc/stimuli/stimulus.h"
#include "objects/events/drive_events.h"

/// The gunship. From its arrival on it fires beams at whoever is about, Wardens and their like aside, until three
/// have fallen.
class HoverShooterEvent final : public DriveEvent {
public:
    void Init(GameObject& root) override;

private:
    void SetOff() override;
    void OnStopped() override;
    void OnLeaving() override;
    void OnGone() override;

    void Shoot();
    Coroutine FireAt(CharacterPtr target);
    Coroutine Hit(CharacterPtr target, Ref<GameObject> beam);

    Ref<GameObject> beamTemplate;
    Ref<GameObject> beamParent;
    /// Empty for a prefab without a beam, which never shoots.
    std::optional<Stimulus> stimulus;
};
