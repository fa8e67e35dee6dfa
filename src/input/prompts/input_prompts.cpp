/*
 * Picks the carry glyph when asked: touch on mobile, key elsewhere.
 */
#include "input/prompts/input_prompts.h"

#include "input/touch/mobile_settings.h"

PromptIcon KeyboardPrompts::Carry() const {
    return MobileSettings::IsMobile() ? PromptIcon::TouchCarry : PromptIcon::KeyCarry;
}
