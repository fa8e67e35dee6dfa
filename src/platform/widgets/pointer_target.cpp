/*
 * Polls the mouse and the fingers and turns what changed into calls on PointerTarget components.
 * Constructing a target requests the tracker service, whose constructor registers Step for the
 * pointer phase. Step refreshes one track per pointer, finds the nearest unclipped collider under
 * it, and compares that with the object and button state the track remembers.
 */
#include "platform/widgets/pointer_target.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/drawable.h"
#include "platform/scene/game_object.h"

namespace {

using Message = void (PointerTarget::*)(const Pointer&);

// Starts at the object itself. Each live ClipArea on the way up must contain the point, so nested
// areas leave only their overlap.
bool IsClippedAway(const GameObject& object, Vec2 point) {
    for (const GameObject* above = &object; above; above = above->Parent().Get()) {
        const Ref<ClipArea> clip = above->GetComponent<ClipArea>();
        if (clip && clip->IsLive() && !clip->WorldArea().Contains(point)) return true;
    }
    return false;
}

/// Follows the mouse and each finger over the colliders of the interface layers.
class PointerTracker final : public Tracked {
public:
    PointerTracker() { Engine::Current().EveryFrame(Phase::Pointer, {this, &PointerTracker::Step}); }

    bool IsOverTarget(int id) const {
        const auto track = std::ranges::find(tracks, id, [](const Track& t) { return t.pointer.id; });
        const Ref<PointerTarget> target =
            track != tracks.end() && track->over ? track->over->GetComponent<PointerTarget>() : nullptr;
        return target && target->IsLive();
    }

private:
    struct Track {
        Pointer pointer;
        Ref<GameObject> over;
        Ref<GameObject> pressed;
        bool down = false;
        bool ended = false;
    };

    void Step() {
        // Follow clears this mark for pointers that are still present. A track left marked gets Up
        // and Exit but no Click, which also happens to a held mouse once a touch takes over.
        for (Track& track : tracks) track.ended = true;
        for (const Touch& touch : Input::Touches()) {
            Follow(touch.fingerId, touch.position,
                   touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled);
        }
        // A finger works the mouse too, and may itself be the mouse: either way it must count once.
        if (Input::TouchCount() == 0 && Input::HasPointer()) {
            Follow(Pointer::kMouse, Input::MousePosition(), Input::GetMouseButton());
        }
        for (const Track& track : tracks) {
            if (!track.ended) continue;
            Send(track.pressed, &PointerTarget::OnPointerUp, track.pointer);
            Send(track.over, &PointerTarget::OnPointerExit, track.pointer);
        }
        std::erase_if(tracks, [](const Track& track) { return track.ended; });
    }

    void Follow(int id, Vec2 position, bool down) {
        const auto known = std::ranges::find(tracks, id, [](const Track& t) { return t.pointer.id; });
        Track& track = known != tracks.end() ? *known : tracks.emplace_back(Track{{id, position, {}}});
        track.ended = false;
        // The right side is read before the assignment, so the old position is still there: from
        // (10, 5) to (13, 5) the delta is (3, 0). A new track starts at its own position and so
        // has no delta.
        track.pointer = {id, position, position - track.pointer.position};
        const Pointer& pointer = track.pointer;

        if (const Ref<GameObject> over = ObjectAt(position); over != track.over) {
            // The track already holds the new object when Exit is sent, so a handler that calls
            // IsUnder gets the answer for the new one.
            Send(std::exchange(track.over, over), &PointerTarget::OnPointerExit, pointer);
            Send(over, &PointerTarget::OnPointerEnter, pointer);
        }
        Send(track.over, &PointerTarget::OnPointerOver, pointer);

        const bool wasDown = std::exchange(track.down, down);
        if (down && !wasDown) {
            track.pressed = track.over;
            Send(track.pressed, &PointerTarget::OnPointerDown, pointer);
        } else if (down && pointer.delta != Vec2(0)) {
            Send(track.pressed, &PointerTarget::OnPointerDrag, pointer);
        } else if (!down && wasDown) {
            // Emptied before Up is sent, so a track that ends later does not send a second Up. A
            // press that began on nothing leaves this empty, and releasing it over a target gives
            // no Click.
            const Ref<GameObject> pressed = std::exchange(track.pressed, nullptr);
            Send(pressed, &PointerTarget::OnPointerUp, pointer);
            if (pressed == track.over) Send(pressed, &PointerTarget::OnPointerClick, pointer);
        }
    }

    /// The interface does not zoom, so a position on the screen is one in its world too.
    Ref<GameObject> ObjectAt(Vec2 position) {
        // Sets the bits of the layers below kFirstSolidLayer: a value of 3 would give 8 - 1 = 7,
        // which is layers 0 to 2.
        constexpr LayerMask kInterfaceLayers = (LayerMask{1} << Physics::kFirstSolidLayer) - 1;
        Physics::OverlapCircle(position, 0, kInterfaceLayers, hits);
        Ref<GameObject> nearest;
        for (const Ref<Collider>& hit : hits) {
            GameObject& object = hit->Object();
            // The lowest z wins, and of equal ones the later hit. A clipped collider is passed
            // over, so it does not cover what lies behind it.
            if (nearest && object.Position().z > nearest->Position().z) continue;
            if (!IsClippedAway(object, position)) nearest = object;
        }
        return nearest;
    }

    static void Send(const Ref<GameObject>& object, Message message, const Pointer& pointer) {
        if (!object || !object->GetComponent<PointerTarget>()) return;
        // Each live target on the object hears the message, and the member pointer still reaches
        // the overrides.
        for (const Ref<Component>& component : object->Components()) {
            PointerTarget* target = component.As<PointerTarget>().Get();
            if (!target || !target->IsLive()) continue;
            RunGuarded([&] { (target->*message)(pointer); }, [&] { return target->Describe(); });
        }
    }

    std::vector<Track> tracks;
    std::vector<Ref<Collider>> hits;
};

}  // namespace

PointerTarget::PointerTarget() {
    Service<PointerTracker>();
}

bool PointerTarget::IsUnder(int pointerId) {
    return Service<PointerTracker>().IsOverTarget(pointerId);
}
