#include "platform/audio/clip_stream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/core/log.h"

namespace {

/// The compressed bytes, read as if they were a file.
struct ByteSource {
    std::span<const std::byte> bytes;
    std::size_t at = 0;
};

std::size_t ReadBytes(void* into, std::size_t size, std::size_t count, void* from) {
    auto& source = *static_cast<ByteSource*>(from);
    const std::size_t length = std::min(size * count, source.bytes.size() - source.at);
    std::memcpy(into, source.bytes.data() + source.at, length);
    source.at += length;
    return length;
}

int SeekBytes(void* from, ogg_int64_t offset, int whence) {
    auto& source = *static_cast<ByteSource*>(from);
    const ogg_int64_t base = whence == SEEK_CUR   ? static_cast<ogg_int64_t>(source.at)
                             : whence == SEEK_END ? static_cast<ogg_int64_t>(source.bytes.size())
                                                  : 0;
    if (base + offset < 0 || base + offset > static_cast<ogg_int64_t>(source.bytes.size())) return -1;
    source.at = static_cast<std::size_t>(base + offset);
    return 0;
}

long TellBytes(void* from) {
    return static_cast<long>(static_cast<ByteSource*>(from)->at);
}

constexpr ov_callbacks kFromMemory{ReadBytes, SeekBytes, nullptr, TellBytes};

}  // namespace

struct ClipStream::Decoder {
    explicit Decoder(std::span<const std::byte> bytes) : source{bytes} {
        if (ov_open_callbacks(&source, &file, nullptr, 0, kFromMemory) != 0) {
            throw std::runtime_error("the file is not an Ogg Vorbis stream");
        }
        opened = true;
        const vorbis_info* info = ov_info(&file, -1);
        if (ov_streams(&file) != 1 || info == nullptr || info->rate != kSampleRate ||
            (info->channels != 1 && info->channels != 2) || ov_pcm_total(&file, -1) <= 0) {
            throw std::runtime_error("the stream is not a single baked clip");
        }
    }
    ~Decoder() {
        if (opened) ov_clear(&file);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    ByteSource source;
    OggVorbis_File file{};
    bool opened = false;
};

AudioClip ClipStream::Inspect(std::span<const std::byte> bytes, std::shared_ptr<const void> storage) {
    Decoder decoder(bytes);
    return {.channels = ov_info(&decoder.file, -1)->channels,
            .compressed = bytes,
            .compressedLength = static_cast<std::size_t>(ov_pcm_total(&decoder.file, -1)),
            .storage = std::move(storage)};
}

ClipStream::ClipStream(std::shared_ptr<const AudioClip> clip)
    : clip(std::move(clip)), decoder(std::make_unique<Decoder>(this->clip->compressed)) {}

ClipStream::~ClipStream() = default;

std::size_t ClipStream::Read(std::size_t position, std::size_t most, const float* const*& channels) {
    if (position >= clip->GetLength() || most == 0 || !decoder) return 0;
    if (position != next) {
        if (ov_pcm_seek(&decoder->file, static_cast<ogg_int64_t>(position)) != 0) {
            Log::Warning("a compressed clip cannot seek to sample {}", position);
            decoder.reset();
            return 0;
        }
        next = position;
    }
    float** decoded = nullptr;
    int section = 0;
    long count = OV_HOLE;
    while (count == OV_HOLE) {
        count =
            ov_read_float(&decoder->file, &decoded, static_cast<int>(std::min<std::size_t>(most, INT32_MAX)), &section);
    }
    if (count <= 0) {
        Log::Warning("a compressed clip breaks off at sample {} of {}", position, clip->GetLength());
        decoder.reset();
        return 0;
    }
    next += static_cast<std::size_t>(count);
    channels = decoded;
    return static_cast<std::size_t>(count);
}
