/*
 * Reads one route's points and mirror flag from settings, and can let go of its three single
 * points.
 */
#include "characters/spawners/spawn_record_behaviour.h"

#include "platform/assets/settings.h"

void SpawnRecordBehaviour::Declare(Settings& settings) {
    settings.Add("anchorPoint", anchorPoint);
    settings.Add("startPoint", startPoint);
    settings.Add("endPoint", endPoint);
    settings.Add("points", points);
    settings.Add("extraFlag", extraFlag);
}

// `points` and `extraFlag` keep their values.
void SpawnRecordBehaviour::Reset() {
    anchorPoint = startPoint = endPoint = nullptr;
}
