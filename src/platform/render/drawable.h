#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

class DrawList;
struct Material;

/// Base of everything that shows on screen: Sprite, Text, SolidRect, ParticleSystem. Disabling one hides it.
/// Lower sorting orders are drawn first, then larger z, then older objects.
class Drawable : public Component {
public:
    const Color& GetColor() const { return color; }
    void SetColor(Color tint) { color = tint; }
    void SetAlpha(float alpha) { color.a = alpha; }
    Material* GetMaterial() const { return material; }
    void SetMaterial(Material* shared) { material = shared; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    /// In the object's own space. Both bounds are right at any time, on inactive objects too.
    virtual Rect LocalBounds() const = 0;
    Rect WorldBounds() const;

    /// Adds its shapes, in the object's own space.
    virtual void Draw(DrawList& list) const = 0;

    /// Settings: color, material, sortingOrder. An override declares its main setting first and then calls this.
    void Declare(Settings& settings) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SceneComposer;

    Color color;
    Material* material = nullptr;
    int sortingOrder = 0;
    int liveSlot = -1;
    int firstShown = 0;
};

/// Cuts off whatever is drawn by its object and the objects below it at the edge of a rectangle.
class ClipArea final : public Component {
public:
    void Declare(Settings& settings) override;
    Rect WorldArea() const;

    /// In the object's own space.
    Rect area;

private:
    void OnEnable() override;
    void OnDisable() override;
};

class Camera;

/// What is live in the scene, for drawing it.
struct LiveScenery {
    std::vector<Drawable*> drawables;
    int shownSoFar = 0;
    std::vector<Ref<ClipArea>> clipAreas;
    /// In the order they draw.
    std::vector<Ref<Camera>> cameras;
};
