#pragma once

#include <string>

#include "input/prompts/input_prompts.h"
#include "platform/core/ref.h"
#include "ui/hud/step_counter.h"

enum class InputScheme { Keyboard = 0, Gamepad = 1 };

/// Knows which device the prompts should speak of. Whatever shows a button asks here and never names a key.
class ControlSchemeManager : public Tracked {
public:
    static ControlSchemeManager& GetInstance();

    /// At the start of every scene. The scheme follows the pad from then on.
    void Init();
    void Tick();
    void UpdateScheme();
    void SetScheme(InputScheme wanted);
    void ApplyScheme(InputScheme wanted);
    InputScheme GetScheme() const { return scheme; }
    /// A touch screen has no keys to name: there a glyph is shown only while the scheme is the pad's.
    bool ShowsGlyphs() const;

    PromptIcon GetIcon0() const { return Prompts().Strike(); }
    PromptIcon GetIcon1() const { return Prompts().Carry(); }
    PromptIcon GetIcon2() const { return Prompts().Use(); }
    PromptIcon GetIcon3() const { return Prompts().Item(); }
    PromptIcon GetIcon4() const { return Prompts().Interact(); }
    PromptIcon GetIcon5() const { return Prompts().Run(); }
    std::string GetText0() const { return std::string(Prompts().Confirm()); }
    std::string GetText1() const { return std::string(Prompts().Back()); }
    std::string GetText2() const { return std::string(Prompts().Action()); }
    std::string GetText3() const { return std::string(Prompts().Move()); }
    std::string GetText4() const { return std::string(Prompts().MoveAlt()); }
    std::string GetTabsText() const { return std::string(Prompts().Tabs()); }

private:
    static constexpr int kFramesBetweenChecks = 15;

    const IInputPrompts& Prompts() const;

    InputScheme scheme = InputScheme::Keyboard;
    KeyboardPrompts keyboard;
    GamepadPrompts gamepad;
    StepCounter pace{kFramesBetweenChecks};
};
