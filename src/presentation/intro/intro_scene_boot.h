#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

/// Sits on the intro scene's root, and starts the intro that was chosen before the scene was loaded.
class IntroSceneBoot final : public Component {
public:
    static int GetIntroIndex();
    static void SetIntroIndex(int index);

    void Declare(Settings& settings) override;

private:
    friend class IntroStart;

    void Start() override;

    Vec2 referenceSize{640, 480};
    bool useReferenceSize = true;
};

/// Starts the services that an intro needs, and then the intro.
class IntroStart {
public:
    static void Run(const IntroSceneBoot& boot);
};
