#pragma once

#include "platform/assets/content_name.h"
#include "platform/scene/component.h"

/// Fills a label, or a pair below it, that no code writes to: `LocalizedCaption: menu.back`, or
/// `LocalizedCaption: {key: lost.retry, touch: lost.retry.tap, pad: lost.retry.pad}` for a prompt that a touch screen
/// words its own way, for a finger and for a pad taken up there.
class LocalizedCaption final : public Component {
public:
    void Declare(Settings& settings) override;

private:
    void Awake() override;

    TextKey key;
    /// The wording for the touch edition, where there are no keys to press; the same as `key` when empty.
    TextKey touch;
    /// The touch edition's wording while a pad is in use there; the same as `touch` when empty.
    TextKey pad;
    bool capitals = true;
};
