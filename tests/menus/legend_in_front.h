#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/scene_composer.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "support/layout_check.h"

/// What the strip along the bottom of the screen tells a player, of all that is drawn above the topmost cover of the
/// whole screen: what lies under that cover is dimmed, and is not what is read. Each word and each prompt is listed
/// once.
struct LegendInFront {
    bool covered = false;
    std::vector<std::string> words;
    std::vector<std::string> prompts;

    static LegendInFront Read() {
        SceneComposer composer;
        const DrawList& frame = composer.Compose();
        const std::vector<DrawList::Quad>& quads = frame.Quads();
        LayoutCheck layout;
        const std::size_t uncovered = layout.FirstUncovered(frame);
        LegendInFront legend{.covered = uncovered > 0};
        const auto add = [](std::vector<std::string>& list, std::string_view entry) {
            if (std::ranges::count(list, entry) == 0) list.emplace_back(entry);
        };
        for (std::size_t i = uncovered; i < quads.size(); ++i) {
            const DrawList::Quad& quad = quads[i];
            if (std::ranges::max(quad.corners, {}, [](Vec2 corner) { return corner.y; }).y >= 22) continue;
            if (const auto* text = dynamic_cast<const Text*>(frame.Owners()[i]); text && quad.glyph.code != 0)
                add(legend.words, text->GetText());
            if (const auto* sprite = dynamic_cast<const Sprite*>(frame.Owners()[i]);
                sprite && quad.sheet && (*quad.sheet)->Name() == "glyphs")
                add(legend.prompts, sprite->FrameName());
        }
        return legend;
    }
};
