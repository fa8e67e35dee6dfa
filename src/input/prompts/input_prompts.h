/*
 * Names the glyph for each action through one interface with a keyboard and a pad version, so
 * ControlSchemeManager changes device just by choosing which object to ask. Neither version holds
 * state, and the answers are constants except for the keyboard's Carry, which depends on the
 * platform.
 */
#pragma once

#include <string_view>

#include "input/prompts/prompt_icon.h"

/// The glyphs of one kind of device. Each answer names a sprite, and a clip, of the sheet `glyphs`.
class IInputPrompts {
public:
    // Lets an implementation be deleted through the interface; ControlSchemeManager holds both of
    // its own by value.
    virtual ~IInputPrompts() = default;

    virtual PromptIcon Strike() const = 0;
    virtual PromptIcon Carry() const = 0;
    virtual PromptIcon Use() const = 0;
    virtual PromptIcon Item() const = 0;
    virtual PromptIcon Interact() const = 0;
    virtual PromptIcon Run() const = 0;

    // These answers are views, so the text behind them must outlive the call. String literals do;
    // a string built inside the method would not.
    virtual std::string_view Confirm() const = 0;
    virtual std::string_view Back() const = 0;
    virtual std::string_view Action() const = 0;
    virtual std::string_view Move() const = 0;
    virtual std::string_view MoveAlt() const = 0;
    /// What turns a row of tabs, one way or the other.
    virtual std::string_view Tabs() const = 0;
};

// Also answers on a touch screen without a pad, as there are only two schemes; Carry then gives
// its touch icon.
class KeyboardPrompts final : public IInputPrompts {
public:
    PromptIcon Strike() const override { return PromptIcon::KeyStrike; }
    PromptIcon Carry() const override;
    PromptIcon Use() const override { return PromptIcon::KeyUse; }
    PromptIcon Item() const override { return PromptIcon::KeyItem; }
    PromptIcon Interact() const override { return PromptIcon::KeyInteract; }
    PromptIcon Run() const override { return PromptIcon::KeyRun; }

    std::string_view Confirm() const override { return "KeyConfirm"; }
    std::string_view Back() const override { return "KeyBack"; }
    std::string_view Action() const override { return "KeyAction"; }
    std::string_view Move() const override { return "KeyMove"; }
    std::string_view MoveAlt() const override { return "KeyMoveAlt"; }
    std::string_view Tabs() const override { return "KeyTabs"; }
};

class GamepadPrompts final : public IInputPrompts {
public:
    PromptIcon Strike() const override { return PromptIcon::PadStrike; }
    PromptIcon Carry() const override { return PromptIcon::PadCarry; }
    PromptIcon Use() const override { return PromptIcon::PadUse; }
    PromptIcon Item() const override { return PromptIcon::PadItem; }
    PromptIcon Interact() const override { return PromptIcon::PadInteract; }
    PromptIcon Run() const override { return PromptIcon::PadRun; }

    std::string_view Confirm() const override { return "PadConfirm"; }
    std::string_view Back() const override { return "PadBack"; }
    std::string_view Action() const override { return "PadAction"; }
    std::string_view Move() const override { return "PadMove"; }
    // Has no name of its own on the pad, so a change to Move shows here too.
    std::string_view MoveAlt() const override { return Move(); }
    std::string_view Tabs() const override { return "PadTabs"; }
};
