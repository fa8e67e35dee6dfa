/*
 * Sets up the engine's services, steps the game frame by frame and shuts it down. Step advances
 * the clock first, then interleaves the callbacks of each phase with the world's own updates in a
 * fixed order. Shutdown takes the scene down first, while services still exist.
 */
#include "platform/core/engine.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/world.h"

Engine::Engine(EngineConfig config) : config(std::move(config)) {
    // The table wants shared ownership, but the engine owns the table, so the deleter does
    // nothing; a real one would delete the engine a second time.
    Provide<Engine>(std::shared_ptr<Engine>(this, [](Engine* /*notOwned*/) {}));
    Service<FrameClock>();
    Random::Seed(this->config.seed);
    Service<World>();
}

Engine::~Engine() {
    Service<World>().ShutDown();
    quitting();
    // What closures keep alive may still need a service on its way out.
    quitting.Clear();
    // `services` is the last member and so is destroyed before `phases`; clearing here releases
    // the callbacks while the services still exist.
    for (auto& phase : phases) phase.clear();
}

Engine& Engine::Current() {
    return Service<Engine>();
}

void Engine::Step() {
    FrameClock& clock = Service<FrameClock>();
    ++clock.frame;
    clock.delta = Time::kFrameSeconds * clock.scale;
    clock.now += clock.delta;

    World& world = Service<World>();
    Run(Phase::Input);
    // Runs as many fixed steps as fit into the scaled time so far, so a frame may have none or
    // several.
    for (; clock.nextFixedStep + Time::kFixedStep <= clock.now; clock.nextFixedStep += Time::kFixedStep) {
        world.FixedUpdate();
    }
    world.StartNewComponents();
    Run(Phase::Pointer);
    Run(Phase::Services);
    world.Update();
    Run(Phase::Tweens);
    Run(Phase::Animation);
    world.LateUpdate();
    Run(Phase::Audio);
    Run(Phase::EndOfFrame);
    world.FinishFrame();
}

void Engine::EveryFrame(Phase phase, Callback work) {
    phases[static_cast<std::size_t>(phase)].push_back(std::move(work));
}

void Engine::SetFocused(bool focused) {
    Service<World>().SendFocus(focused);
}

void Engine::Run(Phase phase) {
    std::vector<Callback>& list = phases[static_cast<std::size_t>(phase)];
    for (std::size_t i = 0; i < list.size(); ++i) RunGuarded(list[i], [] { return "engine"; });
    // Erasing waits until the loop is over, so that no index shifts while callbacks run.
    std::erase_if(list, [](const Callback& work) { return !work; });
}
