/*
 * Holds four independent scene components: one drags physics bodies with the pointer, one swaps
 * the shaders of materials, one shows the frame rate and one steps through a list of objects.
 * Dragging takes two parts: a mouse press ties a body to a spring joint, and a coroutine then
 * moves the joint until the button is up.
 */
#include "input/rigs/pointer_utilities.h"

#include "platform/assets/settings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/text.h"
#include "platform/scene/coroutine.h"
#include "platform/scene/scene.h"

namespace {

constexpr float kSpring = 50;
constexpr float kDamper = 5;
constexpr float kSlack = 0.2F;
constexpr float kDragWhileHeld = 10;
constexpr float kAngularDragWhileHeld = 5;
constexpr float kPickDistance = 100;

}  // namespace

Ref<Lens> MouseBodyDragger::ChooseLens() const {
    const Ref<Lens> own = Object().GetComponent<Lens>();
    return own ? own : Lens::Main();
}

void MouseBodyDragger::Update() {
    if (!Input::GetMouseButtonDown()) return;
    const auto hit = SolidBox::Raycast(ChooseLens()->ScreenPointToRay(Input::MousePosition()), kPickDistance);
    // The box that was hit may sit on a child, so the body is looked for up through its parents.
    const Ref<RigidBody> body = hit ? hit->box->Object().GetComponentInParent<RigidBody>() : nullptr;
    if (!body || body->kinematic) return;
    // The hand and its joint are made on the first drag and reused after that. The hand is
    // kinematic, so the spring pulls the body and not the hand.
    if (!joint) {
        const Ref<GameObject> hand = GameObject::Create("DragHand");
        hand->AddComponent<RigidBody>()->kinematic = true;
        joint = hand->AddComponent<SpringJoint>();
    }
    joint->Object().SetPosition(hit->point);
    joint->spring = kSpring;
    joint->damper = kDamper;
    joint->maxDistance = kSlack;
    joint->Connect(body);
    StartCoroutine(DragBody(hit->distance));
}

// Keeps the joint at the first hit's distance along the pointer's ray: a body picked 12 units away
// is drawn to the point 12 units along. The body's own drag values are held here until the button
// is up.
Coroutine MouseBodyDragger::DragBody(float distance) {
    const Ref<RigidBody> body = joint->ConnectedBody();
    const float drag = std::exchange(body->drag, kDragWhileHeld);
    const float angularDrag = std::exchange(body->angularDrag, kAngularDragWhileHeld);
    const Ref<Lens> lens = ChooseLens();
    while (Input::GetMouseButton()) {
        joint->Object().SetPosition(lens->ScreenPointToRay(Input::MousePosition()).At(distance));
        co_await Wait::NextFrame();
    }
    // The body may have been destroyed during the drag, and then there are no drag values to give
    // back.
    if (!body) co_return;
    body->drag = drag;
    body->angularDrag = angularDrag;
    joint->Connect(nullptr);
}

void MaterialShaderSwap::Replacement::Declare(Settings& settings) {
    settings.Require("source", source);
    settings.Require("replacement", replacement);
}

void MaterialShaderSwap::Declare(Settings& settings) {
    settings.Add("replacements", replacements);
}

void MaterialShaderSwap::Start() {
    const std::vector<Ref<Drawable>> renderers = Scene::FindComponents<Drawable>();
    Log::Info("{} renderers found", renderers.size());
    std::vector<std::pair<Material*, Material*>> copies;
    int swapped = 0;
    // The order of the entries matters, as each one looks at the material a renderer has by then.
    // With A to B followed by B to C, a renderer that began with A ends with C.
    for (const Replacement& entry : replacements) {
        for (const Ref<Drawable>& renderer : renderers) {
            // A drawable here has the one material.
            constexpr int kSlot = 0;
            Material* material = renderer->GetMaterial();
            if (!material || material->shader != entry.source) continue;
            auto copy = std::ranges::find(copies, material, &std::pair<Material*, Material*>::first);
            if (copy == copies.end()) {
                Material& made = Material::Named(fmt::format("swap {} of {}", copies.size(), Object().InstanceId()));
                made.shader = entry.replacement;
                // The returned iterator points at the new pair, so the lines below work the same
                // for a found copy and a new one.
                copy = copies.emplace(copy, material, &made);
            }
            Log::Info("Renderer {}, slot {}: now {}", renderer->Object().Name(), kSlot, copy->second->name);
            renderer->SetMaterial(copy->second);
            ++swapped;
        }
    }
    // This counts renderers, not materials: three that share one material give 3 here and 1 in the
    // next line.
    Log::Info("{} materials swapped", swapped);
    Log::Info("{} materials created", copies.size());
    for (const auto& [from, to] : copies) {
        Log::Info("{} ({}) became {} ({})", from->name, from->shader->name, to->name, to->shader->name);
    }
}

void FrameRateLabel::Start() {
    nextUpdate = RealSeconds() + kWindowSeconds;
}

void FrameRateLabel::Update() {
    ++framesCounted;
    if (RealSeconds() <= nextUpdate) return;
    // Dividing by half a second doubles the count: 30 frames are shown as 60.
    const int shownRate = static_cast<int>(framesCounted / kWindowSeconds);
    framesCounted = 0;
    // Steps on from the old deadline rather than from now, so that late frames do not push the
    // schedule back.
    nextUpdate += kWindowSeconds;
    Object().GetComponent<Text>()->SetText(fmt::format("{} FPS", shownRate));
}

double FrameRateLabel::RealSeconds() {
    constexpr double kMsPerSecond = 1000;
    return static_cast<double>(Time::WallClockMs()) / kMsPerSecond;
}

void ObjectCycleMenu::Declare(Settings& settings) {
    settings.Require("label", label);
    settings.Add("objects", objects);
}

void ObjectCycleMenu::Start() {
    if (!objects.empty()) label->SetText(objects.front()->Name());
}

void ObjectCycleMenu::NextObject() {
    if (objects.empty()) return;
    current = (current + 1) % objects.size();
    // Goes through the whole list, so objects that were active from the start are switched off
    // too.
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->SetActive(i == current);
    label->SetText(objects[current]->Name());
}
