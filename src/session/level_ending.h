#pragma once

#include <optional>

#include "characters/rooms/room_id.h"
#include "foundation/countdown_trigger.h"
#include "npc/stimuli/stimulus.h"
#include "platform/scene/component.h"

/// The scripted finale of a level that has one: the great crucible tips in two stages, each of which floods some
/// rooms for good. Its three children are how things look before, after the first stage and after the second.
class LevelEnding final : public Component {
public:
    enum class Outcome { FirstStage = 0, SecondStage = 1, BothStages = 2 };

    /// Empty in a level without a finale.
    static Ref<LevelEnding> Instance();

    /// A stage runs once, and waits until no level event is about. The second does nothing before the first.
    void Run(Outcome outcome);
    bool HasBegun() const { return outcome0Done; }
    void ClearSteps() { steps.Clear(); }

private:
    void Awake() override { SetInstance(); }
    void Start() override { Setup(); }
    void Update() override { TickSteps(); }

    void SetInstance();
    void Setup();
    void TickSteps();
    void AddTimedStep(int ticks, Callback action, Repeat repeat) { steps.Add(ticks, std::move(action), repeat); }
    void AddScoreFollowUp(int amount, const std::string& caption);

    void Outcome0();
    void Outcome1();
    void Outcome2();
    /// While a level event is about, has the stage tried again after that many ticks.
    bool PutOff(int ticks, Callback stage);

    static void CrossFade(const Ref<GameObject>& fadeIn, const Ref<GameObject>& hideAfter);
    static void RecoverInRooms(const RoomList& rooms);
    static void Evacuate(const RoomList& rooms);
    void ShowPropB();
    static void PlayPropsA();
    void StartStimulusSteps();
    void ApplyStimulusInRooms();
    void OpenRooms64And63();

    Ref<GameObject> stateObject0;
    Ref<GameObject> stateObject1;
    Ref<GameObject> stateObject2;
    std::optional<Stimulus> endingStimulus;
    RoomList openedRooms;
    bool outcome0Done = false;
    bool outcome1Done = false;
    bool propBShown = false;
    TriggerList steps;
};
