#pragma once

#include "platform/core/ref.h"

class Button;
class WorkshopItem;

/// How long the overlay is given to cover the menu before a community level starts.
inline constexpr int kCoverFrames = 15;

/// Switches the button's collider, and leaves its look alone. A button that is gone is no error.
void SetClickable(const Ref<Button>& button, bool clickable);
bool IsClickable(const Button& button);

/// Makes the item the profile's current and selected level, and saves.
void StoreAsChosenLevel(const WorkshopItem& item);
