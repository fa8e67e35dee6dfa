/*
 * Fills the rectangle's anchored box with its colour; the settings give its size and anchor.
 */
#include "platform/render/solid_rect.h"

#include "platform/assets/settings.h"
#include "platform/render/draw_list.h"

void SolidRect::Declare(Settings& settings) {
    settings.Add("size", size);
    settings.Add("anchor", anchor);
    Drawable::Declare(settings);
}

void SolidRect::Draw(DrawList& list) const {
    list.AddRect(LocalBounds(), GetColor());
}
