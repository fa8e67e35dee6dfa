#pragma once

#include <memory>
#include <vector>

#include "foundation/action_queue.h"
#include "platform/core/callback.h"

class Drawable;
class GameObject;

/// The opacity of all the sprites, texts, rectangles and meshes under one object, set at once or faded one step a
/// frame. A running fade keeps its group alive, so the caller need not hold on to it.
class FadeGroup : public Tracked, public std::enable_shared_from_this<FadeGroup> {
public:
    enum class Reset { No, ToZero };

    /// Collects the tree as it is now, inactive objects included, and leaves its colours alone.
    static std::shared_ptr<FadeGroup> Create(const Ref<GameObject>& root);

    void AddObject(const Ref<GameObject>& object) { Collect(object); }
    /// Only that object's own part, not those below it.
    void RemoveObject(const Ref<GameObject>& object);
    /// Collects the root's tree anew and applies the current alpha.
    void Rebuild();

    double GetAlpha() const { return alpha; }
    void SetAlpha(double value);

    /// Holds for `delay` + 1 frames, changes for `steps` frames, and calls onFadeDone in the frame after. It replaces
    /// a fade in progress. When the alpha is already at the target nothing happens at all, not even the call.
    void FadeTo(int steps, int delay, double target);
    /// The same, ending with onResetFadeDone.
    void FadeToWithReset(int steps, Reset reset, int delay, double target);

    /// Restores full opacity and ends the group's fading for good.
    void Release();
    void SetRootActive(bool active);

    /// Set these before the fade starts; they stay set for later fades. One that needs its own group binds to it, as
    /// in `{fade.get(), &FadeGroup::Release}`: a captured shared pointer would keep the group alive for ever.
    Callback onFadeDone;
    Callback onResetFadeDone;

private:
    FadeGroup() = default;

    void Collect(const Ref<GameObject>& object);
    void Fade(int steps, int delay, double target, const Callback& onDone);

    Ref<GameObject> root;
    std::vector<Ref<Drawable>> parts;
    double alpha = 1;
    ActionQueue queue;
    bool released = false;
};

using FadeGroupPtr = std::shared_ptr<FadeGroup>;
