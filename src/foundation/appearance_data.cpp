/*
 * Binds the sprite settings to keys of the same names, so a spawner can take them in as one nested
 * record.
 */
#include "foundation/appearance_data.h"

#include "platform/assets/settings.h"

void AppearanceData::Declare(Settings& settings) {
    settings.Add("kind", kind);
    settings.Add("color", color);
    settings.Add("name", name);
    settings.Add("flipX", flipX);
    settings.Add("flipY", flipY);
    settings.Add("setPosition", setPosition);
    settings.Add("position", position);
    settings.Add("dimensions", dimensions);
    settings.Add("anchor", anchor);
    settings.Add("clipRect", clipRect);
    settings.Add("borders", borders);
    settings.Add("spareFlagA", spareFlagA);
    settings.Add("spareFlagB", spareFlagB);
}
