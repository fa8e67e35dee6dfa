#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite_sheet.h"

/// A number chosen anew for each particle. Written as one value or as [least, most].
struct Spread {
    float least = 0, most = 0;
};
void ReadSetting(const Node& node, Spread& value);

/// Sparks, steam and drips: small squares or sprites that fly, fall and fade. For show only, so it has its own random
/// numbers. All the public fields are settings:
///
///     ParticleSystem: {rate: 30, lifetime: [0.3, 0.6], speed: [20, 50], cone: 60, gravity: 120, colors: ["#ffcf5c"]}
class ParticleSystem final : public Drawable {
public:
    // These two also reach the systems on the objects below.
    /// Starts emitting, with the burst. A looping system that is already playing carries on.
    void Play();
    /// Stops emitting; what is in the air lives on.
    void Stop();
    void Emit(int count);

    bool IsPlaying() const { return playing; }
    /// Playing, or with particles left.
    bool IsAlive() const { return playing || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// The longest that a particle lives, in seconds.
    float StartLifetime() const { return lifetime.most; }

    Rect LocalBounds() const override { return Rect::Around({}, area); }
    void Draw(DrawList& list) const override;
    void Declare(Settings& settings) override;

    /// Particles a second.
    float rate = 10;
    /// Particles at the start of each `duration`.
    int burst = 0;
    float duration = 1;
    bool loop = true;
    /// Plays whenever its object is shown.
    bool playOnAwake = true;
    /// While false it plays without emitting.
    bool emitting = true;
    int maxParticles = 300;

    Spread lifetime{1, 1};
    Spread speed{20, 20};
    /// Degrees anticlockwise from the object's x axis, and the width of the fan round that.
    float direction = 90;
    float cone = 30;
    /// The box in which particles are born.
    Vec2 area;
    /// Units a second squared, downwards.
    float gravity = 0;
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    /// Particles move with the object instead of staying where they were born.
    bool local = false;

    /// A square's side, or a sprite's scale; `grow` multiplies it by the end of life.
    Spread size{1, 1};
    float grow = 1;
    /// Each particle takes one of the colours, and one of the sprites; with `animate`, all the sprites in turn.
    std::vector<Color> colors;
    std::vector<SpriteFrame> sprites;
    bool animate = false;
    bool fade = true;

private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, lifetime = 0, size = 0;
        int variety = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Begin();
    void RunEmitter(float seconds);
    float Pick(Spread spread) { return random.Range(spread.least, spread.most); }

    std::vector<Particle> particles;
    RandomGenerator random;
    float elapsed = 0;
    float owed = 0;
    bool playing = false;
};
