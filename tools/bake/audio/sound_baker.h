#pragma once

#include "bake/audio/sound_recipe.h"
#include "bake/bakery.h"

class Node;

/// Throws a ContentError that points at what is wrong.
SoundRecipe ReadSoundRecipe(const Node& node);

/// Bakes each recipe `name` of sounds/`file`.yaml to sounds/`file`/`name`.wav, or .ogg when it is long.
void BakeSoundFile(const std::filesystem::path& content, BakeJob& job);
