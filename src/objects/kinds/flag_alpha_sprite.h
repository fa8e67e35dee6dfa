#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/component.h"

/// Makes the sprite on its object see-through, unless a stored flag asks for solid ones. Big aircraft carry it, so
/// that they hide nobody.
class FlagAlphaSprite final : public Component {
public:
    static constexpr std::string_view kOpaqueKey = "OpaqueOverheadSprites";

    void Declare(Settings& settings) override;

private:
    static constexpr std::uint8_t kOpaque = 255;

    void Start() override;

    /// The opacity without the flag, out of 255.
    std::uint8_t alpha = kOpaque;
};
