#pragma once

#include "input/prompts/prompt_icon.h"
#include "platform/core/math.h"

enum class IconSlot { Primary, Secondary };
enum class IconMode { Clip, Bar };
/// What is shown with an icon: tape round a discovered wreck, or a warning beside a full bar.
enum class IconExtra { None, Cordon, FullWarning };

/// Where and how one kind of overhead icon is shown. In clip mode it plays the clip named after its kind.
struct CharacterIconSpec {
    /// Bar width for each unit of the value shown, which runs to 100.
    static constexpr float kBarScale = 0.14F;

    static CharacterIconSpec ForKind(PromptIcon kind);

    PromptIcon kind{};
    /// The lowest wins its slot.
    int priority = 0;
    IconSlot slot = IconSlot::Primary;
    /// From the slot's base point.
    Vec2 offset;
    Color colour;
    IconMode mode = IconMode::Clip;
    IconExtra extra = IconExtra::None;
    /// Of the bar; set just before it is shown.
    Vec2 size;
};
