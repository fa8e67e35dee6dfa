#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/character_fwd.h"
#include "foundation/countdown_trigger.h"
#include "objects/events/level_event_registry.h"
#include "platform/scene/game_object.h"
#include "platform/tween/ease.h"

class Spawner;

/// The base of the things that come into a level, let characters out, wait for them and go away again. It owns the
/// state of a run, the route, the timers and the rules of departure; a kind adds the movement.
class LevelEventObject : public Component {
public:
    /// `info` is set by then. The base's Init runs Reset, before a kind's own fields are found.
    virtual void Init(GameObject& root);
    /// Only an idle event begins.
    virtual void Begin() = 0;
    /// Only an event that has arrived leaves.
    virtual void Leave() = 0;
    /// Back to idle at the home point.
    virtual void Reset();
    void Dispose();

    /// The threshold counts characters for CountDone and frames for Timed. A rule lasts for later runs too, unless
    /// it is Timed.
    void SetDeparture(DepartureRule rule, int threshold = 0);
    /// A copy, so that a caller who starts several events, or one event again, with the same list keeps its list.
    void SetTags(const EventTags& roles) { tags = roles; }
    void SetTag(CharacterRole role) { tags = {role}; }
    const EventTags& GetTags() const { return tags; }
    /// Until the next reset, only spawners of this name let characters out.
    void SetNameFilter(std::string_view name) { nameFilter = name; }
    LevelEventObject& SetType(LevelEventType type);

    LevelEventState GetState() const { return state; }
    bool HasCategory(int category) const;
    const CharacterList& GetReleased() const { return released; }

    void TickTimers() { timers.Tick(); }
    void ShowMarkerEntry() { ShowMarker(); }

    LevelEventInfo info;

protected:
    static constexpr int kKillCheckFrames = 5;
    static constexpr int kDepartureCheckFrames = 10;

    bool IsIdle() const { return state == LevelEventState::Idle; }
    bool HasArrived() const { return state == LevelEventState::Arrived || state == LevelEventState::Present; }
    bool IsUnderWay() const { return state == LevelEventState::Arriving || state == LevelEventState::Leaving; }

    /// Starts a run: its checks, its sounds and its marker.
    void Activate();
    /// Ends the way in, and lets the characters out at once.
    void Arrive();
    /// Lets the characters out.
    void CompleteArrival();
    /// Runs down whoever is in front of it while it moves.
    void KillInReach();
    void CheckDeparture();
    void MoveTo(Vec3 point, float seconds, Ease ease, Callback then);
    /// The touch HUD warns of responders with a panel.
    static void HidePanelUnlessRespondersRemain();

    void PlaySound(const SoundDefinition& sound, SoundCategory category = SoundCategory::Effects,
                   Playback playback = Playback::Once) const;
    void StartEngine(const SoundDefinition& loop) const { PlaySound(loop, SoundCategory::Effects, Playback::Loop); }
    static void StopEngine(const SoundDefinition& loop) { AudioManager::Instance().Stop(loop); }

    // Timers count the frames in which the game is not paused, and end with the run.
    void AddTimer(int frames, Callback action, Repeat repeat) { timers.Add(frames, std::move(action), repeat); }
    void CancelTimer(const Callback& action) { timers.Cancel(action); }
    void ClearTimers() { timers.Clear(); }

    // Points of the route, at the event's own depth. Where the route has none, the event's own position.
    Vec3 GetHomePoint() const;
    Vec3 GetStartPoint() const;
    Vec3 GetEndPoint() const;
    /// Counted from 1.
    Vec3 GetPathPoint(int number) const;
    Vec3 PositionOf(const Ref<GameObject>& anchor) const;
    void PickRoute();
    bool IsMirrored() const;
    void ApplyMirror();

    /// The marker is what shows while the event is on its way: headlights, a beacon.
    void ShowMarker();
    void HideMarker();

    Ref<GameObject> rootObject;
    /// Mirrored twice, so that lettering stays readable.
    Ref<GameObject> mirrorChild;
    Ref<GameObject> marker;
    LevelEventState state = LevelEventState::Idle;
    CharacterList released;
    bool killInReach = true;
    SoundDefinition arrivalSound1 = sounds::kSound072;
    SoundDefinition arrivalSound2 = sounds::kSound073;

private:
    Vec3 PointOrOwn(const Ref<GameObject>& anchor) const;

    Ref<GameObject> depthChild;
    std::vector<Ref<Spawner>> spawners;
    TriggerList timers;
    EventTags tags;
    std::string nameFilter;
    DepartureRule departureRule = DepartureRule::AllDone;
    int departureThreshold = 0;
};
