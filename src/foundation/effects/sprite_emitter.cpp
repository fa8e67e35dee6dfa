/*
 * Runs the emission cycle: counts ticks, decides when to spawn and reports progress through
 * callbacks. Init has to come first, because Tick returns at once until it has run. RestartTree
 * sets running; from then on Tick waits out the start delay and goes through CycleStep and
 * SpawnStep, and once stopped it goes to HandOffParticlesGone and AfterStop. Spawn raises
 * liveParticles and dying particles lower it through ParticleDied.
 */
#include "foundation/effects/sprite_emitter.h"

#include "foundation/screen_metrics.h"
#include "platform/assets/settings.h"
#include "platform/core/random.h"

namespace {

// The spawn interval is therefore in units of ten ticks: an interval of 2 spawns about every 20
// ticks.
constexpr float kSpawnTimerPerTick = 0.1F;

float Draw(Vec2 range) {
    return Random::Range(range.x, range.y);
}

}  // namespace

void SpriteEmitter::Declare(Settings& fields) {
    settings.Declare(fields);
    config.Declare(fields);
}

void SpriteEmitter::Validate(const Node& where) {
    // The gradient and the cycle read that many entries.
    if (config.colorKeyCount < 1 || config.colorKeyCount > std::ssize(config.colors)) {
        where.Fail(fmt::format("colorKeyCount {} of {} colours", config.colorKeyCount, config.colors.size()));
    }
    // An empty prefab list passes, and Spawn then makes nothing. The count must still be at least
    // 1, because Spawn takes a remainder by it.
    if (config.prefabCount < 1 || (!config.prefabs.empty() && config.prefabCount > std::ssize(config.prefabs))) {
        where.Fail(fmt::format("prefabCount {} of {} prefabs", config.prefabCount, config.prefabs.size()));
    }
    // SpriteParticle::ValueNow divides by it.
    if (config.baseLifetime <= 0) where.Fail("baseLifetime must be above 0");
}

void SpriteEmitter::Init() {
    initialized = true;
    // Forgotten so that the calls below look them up again: the shared holder sits under the
    // parent, which can differ between the two runs of Init.
    localHolder = sharedHolder = nullptr;
    parentEmitter = Object().Parent() ? Object().Parent()->GetComponent<SpriteEmitter>() : nullptr;
    EnsureSharedHolder();
    EnsureLocalHolder();
    // The second Init must not redraw the values of a cycle that is already under way.
    if (!running) InitRandomValues();
    // With a parent emitter, the parent's autoStart decides and this emitter's own is not read.
    if ((parentEmitter ? parentEmitter->settings : settings).autoStart) RestartTree();
}

void SpriteEmitter::InitRandomValues() {
    DrawRandomValues(Draws::IntervalFirst);
    if (settings.applyDelayCounterStart) delayCounter = static_cast<float>(settings.delayCounterStart);
}

// Drawn values are written back into settings, so later readers such as RestartTree see the latest
// draw; a value without a range stays fixed. The casts cut off the fraction: a draw of 45.8 gives
// a duration of 45 ticks.
void SpriteEmitter::DrawRandomValues(Draws order) {
    // The first values are drawn interval first, those of every later cycle duration first.
    if (order == Draws::IntervalFirst && settings.intervalRange) settings.interval = Draw(*settings.intervalRange);
    if (settings.durationRange) settings.duration = static_cast<int>(Draw(*settings.durationRange));
    if (order == Draws::DurationFirst && settings.intervalRange) settings.interval = Draw(*settings.intervalRange);
    if (settings.startDelayRange) settings.startDelay = static_cast<int>(Draw(*settings.startDelayRange));
    spawnTimer = 0;
    remaining = static_cast<float>(settings.duration);
    cooldownCounter = settings.cooldown;
}

std::vector<Ref<SpriteEmitter>> SpriteEmitter::FindChildEmitters() const {
    std::vector<Ref<SpriteEmitter>> emitters;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (const Ref<SpriteEmitter> child = Object().Child(i)->GetComponent<SpriteEmitter>())
            emitters.push_back(child);
    }
    return emitters;
}

void SpriteEmitter::RestartTree() {
    if (running) return;
    // Comes before the counters are set, so changes that the callback makes to settings still
    // count for this cycle. IsRunning() is still false inside it.
    onStart();
    remaining = static_cast<float>(settings.duration);
    cooldownCounter = settings.cooldown;
    delayCounter = static_cast<float>(settings.delayCounterStart);
    running = true;
    // A full timer makes the first SpawnStep spawn, as soon as the start delay is over.
    if (settings.spawnAtStart) spawnTimer = settings.interval;

    children = FindChildEmitters();
    // Loops over a copy, so that callbacks run by a child cannot invalidate the loop by changing
    // children. A child may also be gone by its turn, hence the check.
    for (const Ref<SpriteEmitter>& child : std::vector(children)) {
        if (!child) continue;
        child->settings.prewarmTicks = settings.prewarmTicks;
        child->RestartTree();
    }
    Prewarm();
}

void SpriteEmitter::Prewarm() {
    for (int i = 0; i < settings.prewarmTicks; ++i) Tick();
}

void SpriteEmitter::ResetTree() {
    remaining = static_cast<float>(settings.duration);
    // Stopping early clears the cooldown, so IsCooldownOver() holds at once. A cycle that runs out
    // starts the full cooldown instead, through DrawRandomValues.
    cooldownCounter = 0;
    delayCounter = static_cast<float>(settings.delayCounterStart);
    running = false;
    onStoppedTick();
    for (const Ref<SpriteEmitter>& child : FindChildEmitters()) {
        if (child) child->ResetTree();
    }
}

void SpriteEmitter::ToggleTree() {
    // A locked emitter also keeps the change from reaching the emitters below it.
    if (config.mirrorLocked) return;
    config.mirrored = !config.mirrored;
    for (const Ref<SpriteEmitter>& child : FindChildEmitters()) child->ToggleTree();
}

void SpriteEmitter::SetMirrorTree(bool mirrored) {
    if (config.mirrorLocked) return;
    config.mirrored = mirrored;
    for (const Ref<SpriteEmitter>& child : FindChildEmitters()) child->SetMirrorTree(mirrored);
}

void SpriteEmitter::SetColorTree(Color color, Alpha alpha) {
    for (Color& key : config.colors) key = alpha == Alpha::Replace ? color : color.WithAlpha(key.a);
    for (const Ref<SpriteEmitter>& child : FindChildEmitters()) child->SetColorTree(color, alpha);
}

bool SpriteEmitter::IsBusy(Particles particles) const {
    if (running || (particles == Particles::Count && lastLifeTicks > 0)) return true;
    // Only an emitter without a parent emitter asks its children, as found at the last restart. A
    // child that has its parentEmitter set answers for itself alone, so the question goes one
    // level down.
    return !parentEmitter && std::any_of(children.begin(), children.end(), [particles](const auto& child) {
        return child && child->Object().ActiveInHierarchy() && child->IsBusy(particles);
    });
}

void SpriteEmitter::ParticleDied() {
    if (--liveParticles == 0 && !running) onParticlesGone();
}

void SpriteEmitter::Tick() {
    if (!initialized) return;
    if (cooldownCounter > 0) --cooldownCounter;
    if (lastLifeTicks > 0) --lastLifeTicks;
    // Ticks spent here do not use up the duration. With startDelay 3 and a counter at 0, three
    // ticks only count and the fourth is the first to do work.
    if (running && delayCounter < static_cast<float>(settings.startDelay)) {
        ++delayCounter;
    } else if (running) {
        CycleStep();
        SpawnStep();
    }
    // Asked again because CycleStep may just have ended the cycle; the stop is then reported in
    // the same tick.
    if (running) return;
    HandOffParticlesGone();
    AfterStop();
}

void SpriteEmitter::CycleStep() {
    --remaining;
    if (settings.rotateEveryTick) TurnAtRandom();
    // A duration of 3 goes to 2, 1 and 0, so the cycle ends on its third tick.
    if (remaining > 0) return;
    running = settings.loop;
    if (settings.loop) {
        onLoop();
        TurnAtRandom();
    }
    DrawRandomValues(Draws::DurationFirst);
    // The start delay applies again before each further loop.
    delayCounter = 0;
}

void SpriteEmitter::TurnAtRandom() {
    if (settings.rotationRange) Object().SetEulerAngles({0, 0, Draw(*settings.rotationRange)});
}

void SpriteEmitter::SpawnStep() {
    spawnTimer += kSpawnTimerPerTick;
    if (spawnTimer < settings.interval) return;
    // Reset before the screen test, so an emitter that is off the screen waits a whole interval
    // before it is tested again.
    spawnTimer = 0;
    const Rect screen = Rect::Between({}, Vec2(ScreenMetrics::GetUsableWidth(), ScreenMetrics::GetUsableHeight()));
    if (settings.cullOffscreen && !screen.Contains(Vec2(Object().Position()))) return;
    for (int i = 0; i < settings.perSpawn; ++i) Spawn();
}

void SpriteEmitter::HandOffParticlesGone() {
    if (!onParticlesGone) return;
    SpriteEmitter* longest = this;
    for (const Ref<SpriteEmitter>& child : children) {
        if (child && child->liveParticles > 0 && child->config.lifetime > longest->config.lifetime)
            longest = child.Get();
    }
    if (longest != this) longest->onParticlesGone = std::exchange(onParticlesGone, nullptr);
}

void SpriteEmitter::AfterStop() {
    onStoppedTick();
    if (onFinished) {
        SpriteEmitter* longest = this;
        for (const Ref<SpriteEmitter>& child : children) {
            // Children are compared by RemainingTicks(), which is worked out from settings:
            // duration 100, startDelay 20 and delayCounterStart 5 give 115. A running child counts
            // only if its figure is above this emitter's own.
            if (child && child->running && child->RemainingTicks() > longest->RemainingTicks()) longest = child.Get();
        }
        if (longest == this) {
            onFinished();
        } else {
            // Replaces whatever the child had as onStoppedTick. This emitter keeps onFinished and
            // looks for a longer child again on its next tick.
            longest->onStoppedTick = onFinished;
        }
    }
    // Has to stay last, since it destroys the object that this component belongs to.
    if (settings.destroyWhenStopped) Object().DestroyImmediate();
}

void SpriteEmitter::Release() {
    initialized = false;
    for (Callback* callback : {&onStart, &onLoop, &onStoppedTick, &onFinished, &onParticlesGone}) *callback = nullptr;
    // The pooled copies are this object's children, so they are on their way already if the object is.
    for (const auto& [prefab, copies] : std::exchange(pools, {})) {
        for (const Ref<GameObject>& copy : copies) {
            if (copy) copy->Destroy();
        }
    }
}
