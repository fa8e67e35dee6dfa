#pragma once

#include <string>
#include <string_view>

#include "platform/core/callback.h"
#include "platform/core/ref.h"

class GameObject;

/// Says which folder of content/prefabs a screen's prefab lies in.
enum class PrefabKind { Overlay, Screen, Page, Dialog };

/// The base of every screen, page, dialog and overlay: a plain object that owns one instance of a prefab and keeps it
/// inactive until it is shown. Whatever cannot be built ignores being shown and hidden.
class MenuScreen : public Tracked {
public:
    MenuScreen() = default;
    explicit MenuScreen(std::string path) : path(std::move(path)) {}
    MenuScreen(const MenuScreen&) = delete;
    MenuScreen& operator=(const MenuScreen&) = delete;
    virtual ~MenuScreen() = default;

    /// A depth of 0 keeps the prefab's own.
    virtual void Build(int depth);
    virtual void Destroy();

    /// These two take effect at once, run OnShown and OnHidden, and hold off the touch controls meanwhile.
    /// The animation is the overlay's, when the ScreenManager calls them from behind it.
    virtual void ShowAnimated();
    virtual void HideAnimated();
    /// These two leave the touch controls alone.
    void ShowNow();
    void HideNow();

    void SetPath(std::string prefabPath) { path = std::move(prefabPath); }
    void SetDepth(int depth);
    /// Does not change what IsVisible says.
    void SetRootActive(bool active);
    /// Puts the root at the origin of `parent`, depth included.
    void SetParent(const Ref<GameObject>& parent);

    bool IsBuilt() const { return built; }
    bool IsVisible() const { return visible; }
    const Ref<GameObject>& GetRoot() const { return root; }

protected:
    void Setup(PrefabKind kind, std::string_view name);
    /// The object at "Child/Part" below the root. A prefab without it is broken, so this throws.
    Ref<GameObject> Part(std::string_view partPath) const;

    /// Overrides call Setup.
    virtual void Configure() {}
    /// Also runs when the prefab did not load.
    virtual void OnBuilt() {}
    virtual void OnDestroyed() {}
    virtual void OnShown() {}
    /// The root is still active.
    virtual void OnHidden() {}
    virtual void OnShownNow() {}
    virtual void OnHiddenNow() {}
    /// For subclasses to call; the framework does not.
    virtual void OnShownExtra() {}

private:
    std::string path;
    Ref<GameObject> root;
    bool built = false;
    bool visible = false;
};
