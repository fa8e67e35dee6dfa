#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

class Drawable;

/// Maps the world to the screen. "Screen" is always the 640x360 view, whatever the window's size.
struct View {
    Vec2 ToScreen(Vec2 world) const { return (world - centre) * zoom + kScreenCentre; }
    Vec2 ToWorld(Vec2 screen) const { return (screen - kScreenCentre) / zoom + centre; }
    Rect ToScreenBox(const Rect& world) const { return Rect::Between(ToScreen(world.Min()), ToScreen(world.Max())); }
    Rect ToWorldBox(const Rect& screen) const { return Rect::Between(ToWorld(screen.Min()), ToWorld(screen.Max())); }

    static inline const Vec2 kScreenCentre{kViewWidth / 2, kViewHeight / 2};

    Vec2 centre = kScreenCentre;
    float zoom = 1;
};

/// Shows the world round its object's position: at (320, 180) and zoom 1, exactly the 640x360 space.
///
///     Camera: {}                         the main one: it draws whatever no other camera lists
///     Camera: {layers: [5], order: 1}    draws layer 5 only, on top; it stays put while the main one zooms
///     Camera: {draws: false}             only converts positions
///
/// For drawing, an object on layer 0 counts as being on its parent's layer, so only a tree's root needs one.
/// What no camera draws is shown as from rest.
class Camera final : public Component {
public:
    /// Empty when the scene has none.
    static Ref<Camera> Main();
    /// The camera that draws an object; may be empty.
    static Ref<Camera> Of(const GameObject& object);
    /// The view in which an object is drawn, for picking it.
    static View ViewOf(const GameObject& object);
    /// Where something drawn lies on the screen, in the view of the camera that draws it.
    static Rect OnScreen(const Drawable& drawn);

    float Zoom() const { return zoom; }
    void SetZoom(float factor);
    int Order() const { return order; }

    View GetView() const;
    Vec2 ScreenToWorld(Vec2 screen) const { return GetView().ToWorld(screen); }
    /// What is visible, relative to the camera's position.
    Rect ScreenExtents() const { return Rect::Around({}, Vec2(kViewWidth, kViewHeight) / zoom); }
    Rect VisibleArea() const { return Rect::Around(GetView().centre, ScreenExtents().Size()); }

    void Declare(Settings& settings) override;

    /// The main camera's shows where nothing is drawn.
    Color background = kNight;
    static constexpr Color kNight = Color::FromBytes(0x14, 0x12, 0x1f);

private:
    void OnEnable() override;
    void OnDisable() override;

    float zoom = 1;
    std::vector<int> layers;
    int order = 0;
    bool draws = true;
};
