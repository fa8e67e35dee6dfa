#pragma once

#include <memory>

#include "foundation/action_queue.h"
#include "ui/framework/menu_screen.h"

class FadeGroup;

/// The curtain in front of all screens: it fades in, lets a change happen behind it, and fades out again.
/// While it is visible, further transitions and covers are dropped.
class TransitionOverlay final : public MenuScreen {
public:
    /// A long transition shows the busy indicator, and stays until its condition holds.
    enum class Length { Short, Long };

    TransitionOverlay() = default;
    ~TransitionOverlay() override;

    void PlayTransition(Callback doSwitch, Callback finished, Length length, Condition ready = nullptr);
    /// Dims the menu and shows the indicator until Uncover.
    void Cover();
    void Uncover();

    /// These run once, in the next transition.
    void AddOnSwitch(Callback action) { switchActions.Add(std::move(action)); }
    void AddOnFinished(Callback action) { finishedActions.Add(std::move(action)); }
    void RunSwitchActions();
    void RunFinishedActions();

    void FadeInBackdrop(double alpha);
    void FadeOutBackdrop(double alpha);

private:
    void Configure() override;
    void OnBuilt() override;
    void OnDestroyed() override;
    void OnShown() override;

    void QueueWaitFor(Condition ready);

    Event<> switchActions;
    Event<> finishedActions;
    std::shared_ptr<FadeGroup> backdropGroup;
    std::shared_ptr<FadeGroup> indicatorGroup;
    ActionQueue queue;
    Ref<GameObject> extra;
    Ref<GameObject> indicator;
};
