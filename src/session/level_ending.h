#pragma once

#include "platform/scene/component.h"

/// The scripted finale of a level that has one.
class LevelEnding final : public Component {
public:
    enum class Outcome { FirstStage = 0, SecondStage = 1, BothStages = 2 };

    /// Empty in a level without a finale.
    static Ref<LevelEnding> Instance() { return nullptr; }  // TODO
    void Run(Outcome /*outcome*/) {}                        // TODO
};
