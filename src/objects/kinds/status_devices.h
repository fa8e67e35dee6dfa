#pragma once

#include "objects/base/usable_object.h"

// Sources of rust mites, whose hosts fall some time later and somewhere else; a spawner's parameter can name
// another status effect for them to carry.

/// Once used, infects everybody near every five seconds, for a little over a minute.
class TimedStatusField final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void StartField();
    void Apply();
    void Stop();
};

/// Infects one character, just after it appears.
class StartupStatusSource final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;
};
