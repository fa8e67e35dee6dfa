#pragma once

#include <string_view>
#include <vector>

#include "platform/render/drawable.h"

/// A developer's panel that is described anew in every frame: OnGui calls Label and Button, and acts on the answers.
/// Its positions are pixels of a 1280x720 screen from the top left corner, whatever its object's own position.
class GuiPanel : public Component {
protected:
    virtual void OnGui() = 0;

    /// What follows is stacked from the top of this area, and goes on in a new column to its right when that is full.
    void BeginArea(Rect area);
    void Space(float pixels) { nextTop += pixels; }
    void Label(std::string_view text);
    /// True in the frame that it is clicked.
    bool Button(std::string_view caption);
    bool Button(Rect place, std::string_view caption);

private:
    void Update() final;
    void OnDisable() final;
    Rect NextRow();
    void Show(Rect place, std::string_view text, Color backing);
    void HideUnused();

    std::vector<Ref<GameObject>> rows;
    std::size_t rowsUsed = 0;
    Rect column;
    float nextTop = 0;
};
