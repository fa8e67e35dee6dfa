/*
 * Decodes Ogg Vorbis from memory in two stages. Inspect looks at the pages near both ends to learn
 * the channels and length cheaply; the constructor later opens the full decoder and checks that it
 * agrees. The decoder library reads through callbacks over a ByteSource. Read carries on from
 * `next` and seeks only when asked for another position; after a failure it drops the decoder and
 * gives 0 from then on.
 */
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
    // Never beyond bytes.size(), which the subtraction in ReadBytes relies on.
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
    // The end itself is a valid target, as seeking there and asking for the position tells the
    // stream's length. A refused seek leaves `at` unchanged.
    if (base + offset < 0 || base + offset > static_cast<ogg_int64_t>(source.bytes.size())) return -1;
    source.at = static_cast<std::size_t>(base + offset);
    return 0;
}

long TellBytes(void* from) {
    return static_cast<long>(static_cast<ByteSource*>(from)->at);
}

// There is no close callback, because the bytes belong to the clip's storage.
constexpr ov_callbacks kFromMemory{ReadBytes, SeekBytes, nullptr, TellBytes};

/// The most that an Ogg page can hold, with its header.
constexpr std::size_t kLargestPage = 65307;
constexpr std::size_t kIdentificationSize = 30;

/// The whole pages that lie within the bytes, in order, each with a good checksum. `visit` returns false to stop.
template <class Visit>
void ForEachPage(std::span<const std::byte> bytes, Visit visit) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::memcpy(ogg_sync_buffer(&sync, static_cast<long>(bytes.size())), bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    // Below zero means that bytes were skipped to find the next page.
    ogg_page page;
    for (int found = 0; (found = ogg_sync_pageout(&sync, &page)) != 0;) {
        if (found > 0 && !visit(page)) break;
    }
    ogg_sync_clear(&sync);
}

std::uint32_t ReadLittleEndian32(const unsigned char* bytes) {
    // The top byte is widened to unsigned before the shift, since an int would run into its sign
    // bit. The bytes 44 AC 00 00 in hex give 44100.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace

struct ClipStream::Decoder {
    explicit Decoder(std::span<const std::byte> bytes) : source{bytes} {
        if (ov_open_callbacks(&source, &file, nullptr, 0, kFromMemory) != 0) {
            throw std::runtime_error("the file is not an Ogg Vorbis stream");
        }
        opened = true;
        const vorbis_info* info = ov_info(&file, -1);
        // A chain of several streams could change its rate or channels midway, so just one is
        // accepted.
        if (ov_streams(&file) != 1 || info == nullptr || info->rate != kSampleRate ||
            (info->channels != 1 && info->channels != 2) || ov_pcm_total(&file, -1) <= 0) {
            throw std::runtime_error("the stream is not a single baked clip");
        }
    }
    ~Decoder() {
        if (opened) ov_clear(&file);
    }
    // `file` keeps the address of `source`, so a decoder must stay where it was built.
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    ByteSource source;
    OggVorbis_File file{};
    bool opened = false;
};

AudioClip ClipStream::Inspect(std::span<const std::byte> bytes, std::shared_ptr<const void> storage) {
    // Only the first page and the last are read, so that loading a clip costs next to nothing; the stream's own headers
    // are read when it plays.
    int channels = 0;
    long rate = 0;
    int serial = 0;
    ForEachPage(bytes.first(std::min(bytes.size(), kLargestPage)), [&](ogg_page& page) {
        // The identification header fills the first page alone.
        ogg_packet packet{.packet = page.body, .bytes = page.body_len, .b_o_s = 1};
        if (ogg_page_bos(&page) && page.body_len >= static_cast<long>(kIdentificationSize) &&
            vorbis_synthesis_idheader(&packet) == 1) {
            // The channel count follows 1 byte of type, 6 of "vorbis" and 4 of version; the rate
            // comes right after it.
            channels = page.body[11];
            rate = ReadLittleEndian32(page.body + 12);
            serial = ogg_page_serialno(&page);
        }
        // Stops after one page, whether it fitted or not; if it did not, the rate stays 0 and
        // fails below.
        return false;
    });
    if (rate != kSampleRate || (channels != 1 && channels != 2)) {
        throw std::runtime_error("the file is not an Ogg Vorbis stream of a baked clip");
    }
    ogg_int64_t length = 0;
    // No page is larger than this window, so the last one lies in it whole, though the window may
    // begin inside another page.
    ForEachPage(bytes.last(std::min(bytes.size(), kLargestPage)), [&](ogg_page& page) {
        // Each page overwrites the length, so the last one decides. Its granule position is the
        // total per channel; if it lacks the end mark or belongs to another stream, the length
        // becomes 0 and the clip counts as cut short.
        length = ogg_page_eos(&page) && ogg_page_serialno(&page) == serial ? ogg_page_granulepos(&page) : 0;
        return true;
    });
    if (length <= 0) throw std::runtime_error("the stream is cut short");
    return {.channels = channels,
            .compressed = bytes,
            .compressedLength = static_cast<std::size_t>(length),
            .storage = std::move(storage)};
}

ClipStream::ClipStream(std::shared_ptr<const AudioClip> clip)
    : clip(std::move(clip)), decoder(std::make_unique<Decoder>(this->clip->compressed)) {
    const vorbis_info* info = ov_info(&decoder->file, -1);
    // The mixer steps and loops by GetLength, so a decoder with another length cannot be used.
    if (info->channels != this->clip->channels ||
        ov_pcm_total(&decoder->file, -1) != static_cast<ogg_int64_t>(this->clip->GetLength())) {
        throw std::runtime_error("the stream is damaged");
    }
}

ClipStream::~ClipStream() = default;

std::size_t ClipStream::Read(std::size_t position, std::size_t most, const float* const*& channels) {
    if (position >= clip->GetLength() || most == 0 || !decoder) return 0;
    // True after a loop: `next` stands at the clip's length while the mixer asks for 0.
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
    // OV_HOLE reports a gap in the data, after which decoding can go on, so it is simply read
    // again.
    long count = OV_HOLE;
    while (count == OV_HOLE) {
        count =
            ov_read_float(&decoder->file, &decoded, static_cast<int>(std::min<std::size_t>(most, INT32_MAX)), &section);
    }
    // The position lies within the clip, so even a regular end of stream comes too early here.
    if (count <= 0) {
        Log::Warning("a compressed clip breaks off at sample {} of {}", position, clip->GetLength());
        decoder.reset();
        return 0;
    }
    // The decoder may give fewer samples than asked for, so `next` moves by what came.
    next += static_cast<std::size_t>(count);
    channels = decoded;
    return static_cast<std::size_t>(count);
}
