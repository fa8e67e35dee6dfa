/*
 * Builds clips from samples, WAV files or Ogg streams, as views into memory that `storage` keeps
 * alive. Open maps the file and lets its first bytes choose between ClipStream::Inspect and the
 * WAV path. ToWav writes the very header that Open compares against, so WavHeader is the one
 * definition of the format.
 */
#include "platform/audio/audio_clip.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <bit>
#include <cstring>
#include <stdexcept>

#include "platform/audio/clip_stream.h"

namespace {

static_assert(std::endian::native == std::endian::little, "WAV data is used as it lies in memory");

struct WavHeader {
    WavHeader(std::uint16_t channelCount, std::uint32_t dataSize)
        : riffSize(dataSize + sizeof(WavHeader) - 8),
          channels(channelCount),
          bytesPerSecond(kSampleRate * channelCount * sizeof(std::int16_t)),
          blockSize(channelCount * sizeof(std::int16_t)),
          dataSize(dataSize) {}

    // Compares every field, so a WAV file with additional chunks or another rate does not pass.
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

constexpr char kOggTag[4] = {'O', 'g', 'g', 'S'};

}  // namespace

AudioClip AudioClip::FromSamples(int channels, std::vector<std::int16_t> samples) {
    // The vector reaches its final place before the span is taken; copies of the clip then share
    // it.
    const auto owned = std::make_shared<const std::vector<std::int16_t>>(std::move(samples));
    return {.channels = channels, .samples = *owned, .storage = owned};
}

AudioClip AudioClip::Open(const std::filesystem::path& file) {
    const std::size_t size = std::filesystem::file_size(file);
    if (size <= sizeof(WavHeader)) throw std::runtime_error("the file holds no sound");
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    // A failed open gives -1, which mmap refuses, so the one check below covers both. The mapping
    // outlives the descriptor.
    void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    if (start == MAP_FAILED) throw std::runtime_error("the file cannot be read");
    // Owns the mapping from here on, so the throws below unmap it too.
    const std::shared_ptr<const void> mapping(start, [size](void* address) { munmap(address, size); });
    // Read ahead, so that the mixer does not wait for the disk.
    madvise(start, size, MADV_WILLNEED);

    if (std::memcmp(start, kOggTag, sizeof kOggTag) == 0) {
        return ClipStream::Inspect({static_cast<const std::byte*>(start), size}, mapping);
    }
    const auto* header = static_cast<const WavHeader*>(start);
    const std::size_t dataSize = size - sizeof(WavHeader);
    // The order matters: only a header with one or two channels that equals the expected one has a
    // block size that is surely not zero and fit to divide by.
    if ((header->channels != 1 && header->channels != 2) || *header != WavHeader(header->channels, dataSize) ||
        dataSize % header->blockSize != 0) {
        throw std::runtime_error("the file is cut short, or is not a baked clip");
    }
    // The samples start right behind the header and are counted over all channels: 1000 bytes are
    // 500 samples, or 250 per channel in stereo.
    return {.channels = header->channels,
            .samples = {reinterpret_cast<const std::int16_t*>(header + 1), dataSize / sizeof(std::int16_t)},
            .storage = mapping};
}

std::string AudioClip::ToWav() const {
    if (IsCompressed()) throw std::logic_error("a compressed clip has no samples to write");
    const WavHeader header(channels, samples.size() * sizeof(std::int16_t));
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(samples.data()), header.dataSize);
    return bytes;
}
