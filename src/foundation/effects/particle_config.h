#pragma once

#include <optional>
#include <vector>

#include "platform/assets/content_name.h"
#include "platform/core/curve.h"
#include "platform/core/math.h"
#include "platform/render/material.h"

class Settings;

/// Growth adds `growth` each tick. The Add modes add a hundredth of their curves; Set takes the x curve as the scale.
NAMED_ENUM(ScaleCurveMode, Growth = 0, AddEach = 1, AddBoth = 2, Set = 3);
NAMED_ENUM(VerticalMode, None = 0, Fall = 1, Curve = 2);
NAMED_ENUM(MoveMode, None = 0, Constant = 1, Curve = 2);

/// How a SpriteEmitter's particles look and move. The emitter holds the template and each particle a copy.
/// Times are frames and angles degrees; a curve runs from time 0 at birth to its last key at death.
struct ParticleConfig {
    void Declare(Settings& settings);
    void CopyFrom(const ParticleConfig& source) { *this = source; }
    /// Lets go of the assets.
    void Clear();

    /// The first `prefabCount` are taken in turn, starting with the second. Each has a sprite, a MeshHelper or an
    /// emitter of its own.
    int prefabCount = 1;
    std::vector<PrefabName> prefabs;
    Material* material = nullptr;
    /// The first `colorKeyCount` are evenly spaced over the life.
    int colorKeyCount = 2;
    std::vector<Color> colors = std::vector<Color>(4);

    /// Curves are timed for this life; with `maxLifetime` each particle draws its own between the two.
    float baseLifetime = 100;
    std::optional<float> maxLifetime;
    /// What a particle has left.
    float lifetime = 0;

    /// Half the size of the box in which particles appear.
    Vec2 spawnArea;
    bool spawnLocal = false;

    /// With `scaleMax` each axis draws its scale between the two.
    Vec2 scaleMin{1};
    std::optional<Vec2> scaleMax;
    ScaleCurveMode scaleCurveMode = ScaleCurveMode::Growth;
    Vec2 growth;
    Curve scaleCurveX;
    Curve scaleCurveY;

    /// Its z is also the offset of `faceMovement`.
    Vec3 rotation;
    /// Up to this much more on each axis.
    std::optional<Vec3> rotationRandom;
    Vec3 spin;
    bool ignoreEmitterRotation = false;
    bool rotateToDirection = false;
    bool faceMovement = false;
    float faceLerp = 1;

    VerticalMode verticalMode = VerticalMode::None;
    /// The speed that a fall starts with; it gains a hundredth of that each tick.
    float verticalSpeed = 0;
    Curve verticalCurve;
    /// The range, relative to the emitter, of the height that a particle cannot fall below.
    std::optional<Vec2> floorOffset;

    MoveMode moveMode = MoveMode::None;
    /// Anticlockwise from the emitter's x axis.
    Vec2 directionRange;
    float speed = 1;
    Curve moveCurve;

    /// Mirrored particles move and spin the other way.
    bool mirrored = false;
    bool mirrorSprite = false;
    /// Keeps the emitter's tree operations from changing `mirrored`.
    bool mirrorLocked = false;
    float mirrorAngle = 0;
};
