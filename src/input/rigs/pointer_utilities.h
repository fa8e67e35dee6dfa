#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/space/space.h"

class Text;

/// Lets the pointer pick up a rigid body and drag it on a spring.
class MouseBodyDragger final : public Component {
    void Update() override;
    Coroutine DragBody(float distance);
    Ref<Lens> ChooseLens() const;

    Ref<SpringJoint> joint;
};

/// At the start, gives every material in the scene that uses a listed shader a copy with the replacement.
class MaterialShaderSwap final : public Component {
public:
    struct Replacement {
        void Declare(Settings& settings);

        const Shader* source = nullptr;
        const Shader* replacement = nullptr;
    };

    void Declare(Settings& settings) override;

private:
    void Start() override;

    std::vector<Replacement> replacements;
};

/// Writes the frames of the last half second of real time, as a rate, into its object's Text.
class FrameRateLabel final : public Component {
    static constexpr double kWindowSeconds = 0.5;

    void Start() override;
    void Update() override;
    static double RealSeconds();

    int framesCounted = 0;
    double nextUpdate = 0;
};

/// Shows one of a list of objects at a time, and its name.
class ObjectCycleMenu final : public Component {
public:
    void NextObject();

    void Declare(Settings& settings) override;

private:
    void Start() override;

    Ref<Text> label;
    std::vector<Ref<GameObject>> objects;
    std::size_t current = 0;
};
