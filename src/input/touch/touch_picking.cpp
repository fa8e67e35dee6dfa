/*
 * Polls up to two touches per Tick and passes them to the registered targets, together with the
 * object beneath each. Init creates a component whose Update calls Tick, and Register accepts
 * targets only after Init. The shared Picking state holds the target list and a cached flag that
 * says whether a raycast is worth making; registration, removal and Reset refresh it. With no
 * finger down, a mouse button takes the same path as a touch.
 */
#include "input/touch/touch_picking.h"

#include "foundation/scene_names.h"
#include "input/touch/picking_target.h"
#include "platform/core/service.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"

namespace {

constexpr std::string_view kRunnerName = "TouchPicking";
constexpr int kMaxTouches = 2;
// Subtracting one sets the bits below the first solid layer: were that layer 8, 1 << 8 is 256 and
// the mask 255, which is layers 0 to 7.
constexpr LayerMask kInterfaceLayers = (LayerMask{1} << Physics::kFirstSolidLayer) - 1;

class TouchPickingRunner final : public Component {
    void Update() override { TouchPicking::Tick(); }
};

struct Picking {
    bool ready = false;
    bool needsRaycast = false;
    Ref<GameObject> runner;
    std::vector<Ref<PickingTarget>> targets;
};

Picking& State() {
    return Service<Picking>();
}

std::optional<Touch> MouseAsTouch() {
    Touch touch{.phase = Input::MouseMoved() ? TouchPhase::Moved : TouchPhase::Stationary,
                .position = Input::MousePosition(),
                .deltaPosition = {}};
    if (Input::GetMouseButtonDown()) {
        touch.phase = TouchPhase::Began;
    } else if (Input::GetMouseButtonUp()) {
        touch.phase = TouchPhase::Ended;
    } else if (!Input::GetMouseButton()) {
        return std::nullopt;
    }
    return touch;
}

void Deliver(const Touch& touch, int index, int count) {
    // Picked once for all targets; null either when nothing was hit or when no target was bound at
    // the last refresh.
    const Ref<GameObject> picked = State().needsRaycast ? TouchPicking::Pick(touch.position) : nullptr;
    // A copy, since a completed tap may open a page that brings targets of its own.
    for (const Ref<PickingTarget>& target : std::vector(State().targets)) {
        // An earlier target's handler may have destroyed this one, and the copied list still has
        // its entry.
        if (!target) continue;
        switch (touch.phase) {
            case TouchPhase::Began: target->OnTouchBegan(index, count, picked, touch.position); break;
            case TouchPhase::Moved: target->OnTouchMoved(index, count, picked, touch.position); break;
            case TouchPhase::Stationary: target->OnTouchStationary(index, picked, touch.position); break;
            case TouchPhase::Ended: target->OnTouchEnded(index, count, picked, touch.position); break;
            case TouchPhase::Canceled: break;
        }
    }
}

}  // namespace

void TouchPicking::Init() {
    Picking& state = State();
    // A second Init keeps the existing runner, since another one would call Tick twice a frame.
    if (!state.runner) {
        state.runner = GameObject::Create(kRunnerName, GameObject::Find(names::kSceneRoot));
        state.runner->AddComponent<TouchPickingRunner>();
    }
    state.ready = true;
}

void TouchPicking::Reset() {
    State().ready = false;
    State().targets.clear();
    RefreshFlags();
}

void TouchPicking::Register(const Ref<PickingTarget>& target) {
    if (!target || !State().ready) return;
    State().targets.push_back(target);
    RefreshFlags();
}

void TouchPicking::Unregister(const Ref<PickingTarget>& target) {
    auto& targets = State().targets;
    if (const auto found = std::ranges::find(targets, target); found != targets.end()) targets.erase(found);
    RefreshFlags();
}

void TouchPicking::RefreshFlags() {
    Picking& state = State();
    // Emptied references go first, because the test below dereferences each entry.
    std::erase(state.targets, nullptr);
    state.needsRaycast = std::ranges::any_of(state.targets, [](const auto& target) { return target->IsBound(); });
}

void TouchPicking::Tick() {
    if (State().targets.empty()) return;
    const int count = Input::TouchCount();
    // The count passed on is the full one: three fingers give indices 0 and 1, each with a count
    // of 3.
    for (int index = 0; index < std::min(count, kMaxTouches); ++index) Deliver(Input::GetTouch(index), index, count);
    if (count > 0) return;
    if (const std::optional<Touch> mouse = MouseAsTouch()) Deliver(*mouse, 0, 1);
}

Ref<GameObject> TouchPicking::Pick(Vec2 screenPosition) {
    // Menus are drawn by a camera that never moves, so the screen's space is theirs.
    const Ref<Collider> hit = Physics::Pick(screenPosition, kInterfaceLayers);
    return hit ? &hit->Object() : nullptr;
}
