#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "platform/audio/audio_clip.h"

/// Decodes a compressed clip as it plays. It holds one packet's worth of samples and never the whole clip, and it is
/// sample-exact: whatever the way to a position, by playing, looping or seeking, the same samples come out there.
class ClipStream {
public:
    /// Throws when the clip cannot be decoded, or not to the length that Inspect found.
    explicit ClipStream(std::shared_ptr<const AudioClip> clip);
    ~ClipStream();
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;

    /// Reads the stream's channels and length. Throws when it is plainly not one that the mixer can play; damage
    /// further in shows when it plays.
    static AudioClip Inspect(std::span<const std::byte> bytes, std::shared_ptr<const void> storage);

    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }

    /// Decodes from `position` on: returns how many samples of each channel it gave, from 1 to `most` while `position`
    /// lies within the clip, and 0 at its end or when the stream is damaged. `channels` then points at one array per
    /// channel, in -1..1, which holds until the next call.
    std::size_t Read(std::size_t position, std::size_t most, const float* const*& channels);

private:
    struct Decoder;

    std::shared_ptr<const AudioClip> clip;
    std::unique_ptr<Decoder> decoder;
    /// Where the decoder stands, so that playing on needs no seek.
    std::size_t next = 0;
};
