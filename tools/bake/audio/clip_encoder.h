#pragma once

#include <filesystem>
#include <string>

#include "bake/bakery.h"
#include "platform/audio/audio_clip.h"

/// The clip as an Ogg Vorbis stream that decodes to exactly its length. The same clip always gives the same bytes.
std::string EncodeClip(const AudioClip& clip);

/// Writes the clip as `stem`.ogg below the baked folder when it is long enough for compressing to pay, and as
/// `stem`.wav otherwise: a short sound plays from memory, with nothing to decode. So does a sound that would clip
/// once compressed.
void WriteBakedClip(const AudioClip& clip, BakeJob& job, const std::filesystem::path& stem);
