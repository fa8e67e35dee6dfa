#pragma once

#include "bake/audio/sound_recipe.h"
#include "platform/audio/audio_clip.h"

/// Renders a recipe to a mono clip; the same recipe always gives the same samples. Silence gives an empty clip.
AudioClip Synthesise(const SoundRecipe& recipe);
