/*
 * Describes how each kind of overhead icon is shown: its offset, slot, colour, mode and extra.
 * ForKind starts from the struct's defaults, ranks the icon by its enum number and then overrides
 * what differs. The bar size isn't decided here, since it depends on a value known only when the
 * icon is shown.
 */
#include "characters/icons/character_icon_spec.h"

namespace {

constexpr Color kGreen{0, 1, 0};
constexpr Color kRed{1, 0, 0};
constexpr Color kYellow{1, 0.92156863F, 0.015686275F};

}  // namespace

CharacterIconSpec CharacterIconSpec::ForKind(PromptIcon kind) {
    CharacterIconSpec spec;
    spec.kind = kind;
    // The numbering of PromptIcon thus decides which icon wins a slot; reordering that enum
    // changes what the player sees.
    spec.priority = ToInt(kind);
    switch (kind) {
        case PromptIcon::PadStrike:
        case PromptIcon::KeyStrike:
        case PromptIcon::Alerted: spec.offset = {-1, 7}; break;
        case PromptIcon::Reporting: spec.offset = {-2, 2}; break;
        case PromptIcon::InSpecialRoom: spec.offset = {-15, -15}; break;
        case PromptIcon::KnockedOut: spec.offset = {-2, -20}; break;
        case PromptIcon::Tag: spec.offset = {-1, 10}; break;
        case PromptIcon::Agitated: spec.offset = {-1, 6}; break;
        case PromptIcon::InEarshot: spec.slot = IconSlot::Secondary; break;
        // These two compete for the same slot, so they can share one offset; the colour tells them
        // apart.
        case PromptIcon::Stamina:
        case PromptIcon::EffectAmount:
            spec.offset = {-7, 10};
            spec.slot = IconSlot::Secondary;
            spec.colour = kind == PromptIcon::Stamina ? kGreen : kYellow;
            spec.mode = IconMode::Bar;
            break;
        case PromptIcon::Suspicion:
            spec.offset = {-7, 3};
            spec.mode = IconMode::Bar;
            spec.extra = IconExtra::FullWarning;
            break;
        case PromptIcon::StrikeTarget:
            spec.offset = {-1, -20};
            spec.slot = IconSlot::Secondary;
            spec.colour = kRed;
            break;
        case PromptIcon::DiscoveredBody:
            spec.offset = {-5, -25};
            spec.extra = IconExtra::Cordon;
            break;
        case PromptIcon::PadUse:
        case PromptIcon::SpareD:
        case PromptIcon::KeyItem:
            // Replaces the enum number, so these prompts win the primary slot over any icon with a
            // positive one.
            spec.priority = 0;
            spec.offset = {-1, -15};
            break;
        default: break;
    }
    return spec;
}
