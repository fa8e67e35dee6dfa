#include "platform/audio/audio_clip.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace {

static_assert(std::endian::native == std::endian::little, "WAV data is copied as it lies in memory");

struct WavHeader {
    WavHeader() = default;
    WavHeader(std::uint16_t channelCount, std::uint32_t dataSize)
        : riffSize(dataSize + sizeof(WavHeader) - 8),
          channels(channelCount),
          bytesPerSecond(kSampleRate * channelCount * sizeof(std::int16_t)),
          blockSize(channelCount * sizeof(std::int16_t)),
          dataSize(dataSize) {}

    bool operator==(const WavHeader&) const = default;

    char riffTag[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t riffSize = 0;
    char formatTags[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatSize = 16;
    std::uint16_t encoding = 1;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = kSampleRate;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t blockSize = 0;
    std::uint16_t bitsPerSample = 16;
    char dataTag[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataSize = 0;
};
static_assert(sizeof(WavHeader) == 44);

}  // namespace

AudioClip AudioClip::FromWav(std::string_view bytes) {
    WavHeader header;
    if (bytes.size() <= sizeof header) throw std::runtime_error("the file holds no sound");
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);
    if ((header.channels != 1 && header.channels != 2) || header != WavHeader(header.channels, bytes.size()) ||
        bytes.size() % header.blockSize != 0) {
        throw std::runtime_error("the file is cut short, or is not a baked clip");
    }
    AudioClip clip{header.channels, std::vector<std::int16_t>(bytes.size() / sizeof(std::int16_t))};
    std::memcpy(clip.samples.data(), bytes.data(), bytes.size());
    return clip;
}

std::string AudioClip::ToWav() const {
    const WavHeader header(channels, samples.size() * sizeof(std::int16_t));
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(samples.data()), header.dataSize);
    return bytes;
}
