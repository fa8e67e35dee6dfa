#pragma once

#include "platform/scene/component.h"

/// Runs the intro scene: builds the chosen intro, keeps the timer that its modules count their delays by, and leaves
/// for the menu scene when it ends or is skipped. The timer ticks with the engine's fixed step, 50 times a second.
class LevelIntro final : public Component {
public:
    /// An index without an intro plays the first.
    static void Setup(int index);

    /// Runs the action after that many ticks, or at once for 0.
    static void After(int ticks, Callback action);
    /// Lowers the wait flag for that many ticks.
    static void ClearWaitFlag(int ticks);
    static bool WaitFlag();

    /// Stops the intro and resets its modules, without leaving the scene.
    static void End();
    static bool Ended();
    /// From Setup to End.
    static bool IsActive();
    /// Ends the intro and loads the menu scene, with whatever start mode was left for it.
    static void LoadNextScene();

private:
    void FixedUpdate() override;
    void Update() override;

    /// Leaves when the key or the pad asks for it.
    static void Skip();
};
