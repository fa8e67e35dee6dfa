#pragma once

#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/core/ref.h"

class GameObject;
class Text;

/// Whether a label moves its object to whole units.
enum class Snap { No, Yes };

/// The text widget of menus and HUD, over an object's Text, in the font of the language it was made under.
/// A label on a missing object or mesh is unbound and does nothing, which is how optional parts are optional.
class TextLabel {
public:
    TextLabel() = default;
    explicit TextLabel(const Ref<GameObject>& object, Snap snap = Snap::No);

    /// Snap::Yes runs Reposition afterwards.
    void SetText(std::string_view text, Snap reposition = Snap::No);
    std::string GetText() const;
    void SetColor(Color color);
    void SetActive(bool active);
    void Reposition();
    /// These two need a bound label.
    void SetMaxChars(int count);
    int GetMaxChars() const;

    bool IsBound() const { return static_cast<bool>(mesh); }
    const Ref<Text>& GetTextMesh() const { return mesh; }
    const Ref<GameObject>& GetGameObject() const { return object; }
    void Release() { *this = {}; }

private:
    Ref<GameObject> object;
    Ref<Text> mesh;
    Snap snap = Snap::No;
};
