#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"

/// All of a clip's samples, interleaved and in -1..1, decoded if it is compressed: what the mixer hears of it.
std::vector<float> SamplesOf(const std::shared_ptr<const AudioClip>& clip);
