#pragma once

#include <initializer_list>

#include "platform/core/callback.h"

class GameObject;

/// Touch feedback: shrinks the objects for a moment, and only then runs `action`.
void PressPulse(std::initializer_list<Ref<GameObject>> objects, Callback action);
