#pragma once

#include <deque>
#include <string_view>

#include "platform/core/math.h"
#include "platform/scene/component.h"

class ChatClient;
class ScrollView;
class TextInput;

/// Shows what is said in the chat, and lets the player answer. It sits beside a ChatClient, and its `window` is hidden
/// unless that has chat on.
class ChatOverlay final : public Component {
public:
    void AddLine(std::string_view user, std::string_view message);
    void Submit();
    /// Dark, and always the same for a name.
    static Color NameColour(std::string_view name);

    void Declare(Settings& settings) override;

private:
    struct Line {
        Ref<GameObject> object;
        float height = 0;
    };

    void Start() override { Bind(); }
    void LateUpdate() override;
    void Bind();
    void StackLines();

    Ref<GameObject> window;
    /// The window takes whichever of these the vote panel leaves free.
    Vec3 topPlace, bottomPlace;
    Ref<TextInput> inputField;
    Ref<ScrollView> scrollView;
    /// One more than this many are kept.
    int maxLines = 100;
    float lineWidth = 140;

    Ref<ChatClient> client;
    std::deque<Line> lines;
    bool linesChanged = false;
};
