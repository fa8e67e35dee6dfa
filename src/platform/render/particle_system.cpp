/*
 * Emits, moves and draws short-lived particles. Playing only resets the emitter's clock; the late
 * update then ages and moves what is in the air, removes what has expired and lets the emitter add
 * more. Draw works out size, colour and sprite from each particle's age and the variety it was
 * born with.
 */
#include "platform/render/particle_system.h"

#include "platform/assets/settings.h"
#include "platform/core/time.h"
#include "platform/render/draw_list.h"

namespace {

constexpr int kVarieties = 1 << 16;
/// Fading takes this last share of a particle's life.
constexpr float kFadeShare = 0.5F;

// Inactive objects are included, so Play and Stop also set systems that are not showing.
auto SystemsBelow(const GameObject& object) {
    return object.GetComponentsInChildren<ParticleSystem>(GameObject::Search::IncludeInactive);
}

}  // namespace

void ReadSetting(const Node& node, Spread& value) {
    // A single value gives two equal ends, and a pair may come in either order: [5, 2] becomes 2
    // to 5.
    const Vec2 ends = node.IsScalar() ? Vec2(node.Float()) : ReadAs<Vec2>(node);
    value = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void ParticleSystem::Play() {
    // A system that does not loop starts again even while it plays.
    for (const auto& system : SystemsBelow(Object()))
        if (!system->playing || !system->loop) system->Begin();
}

void ParticleSystem::Stop() {
    for (const auto& system : SystemsBelow(Object())) system->playing = false;
}

void ParticleSystem::Emit(int count) {
    // State 0 is taken as not yet seeded.
    if (random.State() == 0) random = RandomGenerator(Object().InstanceId());
    const GameObject::Placement& placement = Object().WorldPlacement();
    // What would exceed the limit is dropped, not put off: RunEmitter has already taken it off
    // what is owed.
    for (; count > 0 && ParticleCount() < maxParticles; --count) {
        // The fan is centred on the direction: 90 with a cone of 30 gives 75 to 105 degrees.
        const float angle = glm::radians(direction + Pick({-cone / 2, cone / 2}));
        Particle particle;
        particle.position = {Pick({-area.x / 2, area.x / 2}), Pick({-area.y / 2, area.y / 2})};
        particle.velocity = Vec2(std::cos(angle), std::sin(angle)) * Pick(speed);
        particle.lifetime = Pick(lifetime);
        particle.size = Pick(size);
        particle.variety = random.Range(0, kVarieties);
        // Converted once, at birth, so the object can move on without them. Velocity takes the
        // axes but not the origin, since it is not a place.
        if (!local) {
            particle.position = Object().TransformPoint(Vec3(particle.position, 0));
            particle.velocity = placement.axes * Vec3(particle.velocity, 0);
        }
        particles.push_back(particle);
    }
}

void ParticleSystem::Draw(DrawList& list) const {
    if (!local) list.UseWorldSpace();
    const Color tint = GetColor();
    for (const Particle& particle : particles) {
        // Runs from 0 at birth towards 1, when the update removes the particle.
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 0;
        const float scale = particle.size * Lerp(1, grow, life);
        const Color own = colors.empty() ? Color{} : colors[particle.variety % colors.size()];
        // Opaque for the first half of life, then falling to 0: at 0.75 it is 0.25 / 0.5 = 0.5.
        const float opacity = fade ? Clamp01((1 - life) / kFadeShare) : 1;
        const Color color{own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a * opacity};
        if (sprites.empty()) {
            list.AddRect(Rect::Around(particle.position, Vec2(scale)), color);
            continue;
        }
        // With 4 sprites, a life of 0.6 gives 2.4 and so shows sprite 2. Without animation the
        // upper part of the variety chooses, so that sprites do not run in step with colours.
        const std::size_t choice = animate ? static_cast<std::size_t>(life * static_cast<float>(sprites.size()))
                                           : static_cast<std::size_t>(particle.variety / 256);
        const SpriteFrame& sprite = sprites[choice % sprites.size()];
        if (!sprite) continue;
        const PixelRect& source = sprite.Data().source;
        list.AddPicture(sprite.sheet, source,
                        Rect::Around(particle.position, Vec2(source.width, source.height) * scale), color);
    }
}

void ParticleSystem::Declare(Settings& settings) {
    settings.Add("rate", rate);
    settings.Add("burst", burst);
    settings.Add("duration", duration);
    settings.Add("loop", loop);
    settings.Add("playOnAwake", playOnAwake);
    settings.Add("emitting", emitting);
    settings.Add("maxParticles", maxParticles);
    settings.Add("lifetime", lifetime);
    settings.Add("speed", speed);
    settings.Add("direction", direction);
    settings.Add("cone", cone);
    settings.Add("area", area);
    settings.Add("gravity", gravity);
    settings.Add("drag", drag);
    settings.Add("local", local);
    settings.Add("size", size);
    settings.Add("grow", grow);
    settings.Add("colors", colors);
    settings.Add("sprites", sprites);
    settings.Add("animate", animate);
    settings.Add("fade", fade);
    Drawable::Declare(settings);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    particles.clear();
    playing = false;
}

void ParticleSystem::LateUpdate() {
    if (!IsAlive()) return;
    const float seconds = Time::DeltaTime();
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * seconds;
        // Held at 0, or a strong drag would turn the particle round: 30 over 0.1 s would give a
        // factor of -2.
        particle.velocity *= std::max(0.0F, 1 - drag * seconds);
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Emitting after the move lets new particles first show where they were born. A step of no
    // time is skipped because the clock would stay at 0 and the burst would repeat.
    if (playing && seconds > 0) RunEmitter(seconds);
}

void ParticleSystem::Begin() {
    playing = true;
    // RunEmitter adds the burst when it finds the clock at 0.
    elapsed = 0;
}

void ParticleSystem::RunEmitter(float seconds) {
    // The burst waits until now because an effect is usually placed after it is made.
    if (emitting) owed += rate * seconds + (elapsed == 0 ? burst : 0);
    // The fraction is carried over: a rate of 30 at 1/60 s owes half a particle a step, so one
    // comes every second step.
    const int due = FloorToInt(owed);
    owed -= due;
    Emit(due);
    elapsed += seconds;
    if (elapsed < duration) return;
    // Back at 0, a looping system gets its burst again on the next step; any other stops here.
    elapsed = 0;
    playing = loop;
}
