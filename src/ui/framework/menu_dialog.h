#pragma once

#include <any>

#include "ui/framework/menu_screen.h"

/// A screen or page under the menu root. It adds a depth of its own, an argument, a back action, and the readiness
/// that an animated change waits for.
class MenuDialog : public MenuScreen {
public:
    explicit MenuDialog(int ownDepth = 0) : ownDepth(ownDepth) {}

    /// `depth` only counts for a dialog that has none of its own.
    void Build(int depth) override;
    virtual void Open(const std::any& argument);
    virtual void GoBack();
    /// Never run.
    virtual void SpareHook() {}
    /// Runs on the current screen once the overlay has gone.
    virtual void OnTransitionDone() {}
    /// True makes the overlay wait until the dialog is ready.
    virtual bool PrepareShow(const std::any& /*argument*/) { return NeedsWait(); }

    bool NeedsWait() const { return !ready; }
    bool IsReady() const { return ready; }
    void SetReady(bool isReady) { ready = isReady; }

    /// These two run once, from this class's OnShown and OnHidden.
    void AddOnShown(Callback action) { onShown.Add(std::move(action)); }
    void AddOnHidden(Callback action) { onHidden.Add(std::move(action)); }
    /// Stands in for GoBack during the next showing.
    void AddBackAction(Callback action) { customBack.Add(std::move(action)); }

protected:
    const std::any& GetOpenArgument() const { return openArgument; }

    virtual void RegisterBackAction();
    virtual void UnregisterBackAction();
    void OnShown() override;
    void OnHidden() override;
    void OnDestroyed() override;

private:
    friend class ScreenManager;

    void RunCustomBack() { customBack(); }

    int ownDepth;
    std::any openArgument;
    Event<> onShown;
    Event<> onHidden;
    Event<> customBack;
    bool ready = true;
    bool hiddenInstantly = false;
};
