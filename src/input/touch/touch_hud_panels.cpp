/*
 * Makes two screen panels pulse in alternation and drives the event marker while it is active. One
 * component instance, reached through Current(), holds the panels, the pending triggers and the
 * active flag. Pulse chains FadeIn, FadeOutThenPulse and Pulse again through completion callbacks,
 * so the cycle feeds itself until active is false. LateUpdate has to tick the triggers, or a
 * delayed pulse would not start.
 */
#include "input/touch/touch_hud_panels.h"

#include "characters/character_registry.h"
#include "foundation/fade_group.h"
#include "foundation/game_object_util.h"
#include "input/touch/target_markers.h"
#include "platform/core/service.h"
#include "platform/scene/game_object.h"

namespace {

constexpr std::string_view kRoot = "SirenGlow";
constexpr std::string_view kPanelA = "Red";
constexpr std::string_view kPanelB = "Blue";
constexpr int kFadeFrames = 30;

struct CurrentPanels {
    Ref<TouchHudPanels> instance;
};

Ref<TouchHudPanels>& Current() {
    return Service<CurrentPanels>().instance;
}

enum class AtEnd { Stay, Hide };

FadeGroupPtr StartFade(const Ref<GameObject>& panel, double from, double to, AtEnd atEnd, Callback then) {
    FadeGroupPtr fade = FadeGroup::Create(panel);
    fade->SetAlpha(from);
    // The next fade may already have begun over the panel when the finished group gives it its full alpha back;
    // that fade's own first step comes later in the same frame.
    fade->onFadeDone = {panel, [group = fade.get(), panel, atEnd, then = std::move(then)] {
                            // Hiding has to precede then(): after a fade-out, then() leads through
                            // Pulse to a new fade-in that activates the same panel, and hiding it
                            // afterwards would blank that fade.
                            if (atEnd == AtEnd::Hide) panel->SetActive(false);
                            then();
                            group->Release();
                        }};
    fade->FadeTo(kFadeFrames, 0, to);
    panel->SetActive(true);
    return fade;
}

}  // namespace

void TouchHudPanels::Init() {
    const Ref<GameObject> root = GameObject::Find(kRoot);
    TouchHudPanels& self = *(Current() = root->GetOrAddComponent<TouchHudPanels>());
    self.panels = {{{root->FindChild(kPanelA), nullptr}, {root->FindChild(kPanelB), nullptr}}};
    self.Stop();
    // Stop cleared the flag; setting it again lets LateUpdate follow the event marker before a
    // pulse is requested.
    self.active = true;
}

void TouchHudPanels::ShowObjectPanel() {
    const Ref<TouchHudPanels> self = Current();
    if (!self) return;
    self->Stop();
    // Pulse returns at once while active is false, so the flag goes up after Stop and before the
    // first Pulse.
    self->active = true;
    self->Pulse(self->panels[0], 0);
    // Starts 30 ticks behind the first panel, as long as one fade, so one panel brightens while
    // the other dims.
    self->Pulse(self->panels[1], kFadeFrames);
}

void TouchHudPanels::HideObjectPanel() {
    TargetMarkers::HideAll();
    const Ref<TouchHudPanels> self = Current();
    if (!self) return;
    // A fade under way runs to its end; the next pulse finds the panels stopped and ends the cycle.
    self->active = false;
    self->triggers.Clear();
    for (const Panel& panel : self->panels) GameObjectUtil::SetActive(panel.object, false);
}

void TouchHudPanels::LateUpdate() {
    if (!active) return;
    TargetMarkers::TrackEventMarker(CharacterRegistry::FindActiveRole2());
    triggers.Tick();
}

void TouchHudPanels::Stop() {
    active = false;
    triggers.Clear();
    for (Panel& panel : panels) {
        if (panel.fade) panel.fade->Release();
        panel.object->SetActive(false);
    }
}

void TouchHudPanels::Pulse(Panel& panel, int delay) {
    if (!panel.object || !active) return;
    panel.object->SetActive(false);
    const Callback fadeOut{this, [this, &panel] { FadeOutThenPulse(panel); }};
    Schedule(delay, {this, [this, &panel, fadeOut] { FadeIn(panel, fadeOut); }});
}

void TouchHudPanels::Schedule(int delay, Callback action) {
    // Zero runs the action inside this call, so a restarted pulse does not wait for a trigger
    // tick.
    if (delay == 0) return action();
    triggers.Add(delay, std::move(action));
}

void TouchHudPanels::FadeIn(Panel& panel, Callback then) {
    panel.fade = StartFade(panel.object, 0, 1, AtEnd::Stay, std::move(then));
}

void TouchHudPanels::FadeOut(Panel& panel, Callback then) {
    panel.fade = StartFade(panel.object, 1, 0, AtEnd::Hide, std::move(then));
}

void TouchHudPanels::FadeOutThenPulse(Panel& panel) {
    FadeOut(panel, {this, [this, &panel] { Pulse(panel, 0); }});
}
