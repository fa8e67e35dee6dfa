#pragma once

#include "platform/assets/content_name.h"
#include "platform/scene/component.h"

/// Fills a label, or a pair below it, that no code writes to: `LocalizedCaption: menu.back`.
class LocalizedCaption final : public Component {
public:
    void Declare(Settings& settings) override;

private:
    void Awake() override;

    TextKey key;
    bool capitals = true;
};
