/*
 * Ties each field to the key by which settings know it, so a renamed key no longer matches
 * existing prefab data.
 */
#include "objects/base/usable_object_settings.h"

#include "platform/assets/settings.h"

void UsableObjectSettings::Declare(Settings& settings) {
    settings.Add("title", title);
    settings.Add("radius", radius);
    settings.Add("duration", duration);
    settings.Add("stimulusSound", stimulusSound);
    settings.Add("useSound", useSound);
    settings.Add("interval", interval);
}
