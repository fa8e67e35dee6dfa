#include "bake/audio/clip_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "platform/audio/clip_stream.h"

namespace {

/// From -0.1 to 1. At this the tunes take a twelfth of the room that their samples would.
constexpr float kQuality = 0.4F;
/// Each file holds one stream, so any number will do; a fixed one keeps two bakes alike.
constexpr int kStreamSerial = 1;
constexpr std::size_t kSamplesPerChunk = 4096;
/// Shorter sounds stay as they are: they take little room, and are often many at once.
constexpr double kShortestCompressedSeconds = 1;

/// The encoder's state, released whichever way the encoding ends.
class Encoder {
public:
    explicit Encoder(int channels) {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
        if (vorbis_encode_init_vbr(&info, channels, kSampleRate, kQuality) != 0) {
            vorbis_info_clear(&info);
            throw std::runtime_error("the encoder does not take this clip");
        }
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, kStreamSerial);
    }
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    std::string Encode(const AudioClip& clip) {
        ogg_packet identification;
        ogg_packet comments;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&state, &comment, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream, &identification);
        ogg_stream_packetin(&stream, &comments);
        ogg_stream_packetin(&stream, &codebooks);
        // The headers stand on pages of their own, as decoders expect.
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) Append(page);

        const std::size_t length = clip.GetLength();
        for (std::size_t start = 0; start < length; start += kSamplesPerChunk) {
            const std::size_t count = std::min(kSamplesPerChunk, length - start);
            float** buffer = vorbis_analysis_buffer(&state, static_cast<int>(count));
            for (int channel = 0; channel < clip.channels; ++channel) {
                for (std::size_t i = 0; i < count; ++i) {
                    buffer[channel][i] = clip.samples[(start + i) * clip.channels + channel] / 32768.0F;
                }
            }
            vorbis_analysis_wrote(&state, static_cast<int>(count));
            Drain();
        }
        vorbis_analysis_wrote(&state, 0);
        Drain();
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) Append(page);
        return std::move(bytes);
    }

private:
    void Drain() {
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state, &packet) == 1;) {
                ogg_stream_packetin(&stream, &packet);
                for (ogg_page page; ogg_stream_pageout(&stream, &page) != 0;) Append(page);
            }
        }
    }

    void Append(const ogg_page& page) {
        bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
        bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state state{};
    vorbis_block block{};
    ogg_stream_state stream{};
    std::string bytes;
};

void WriteFile(const std::string& bytes, const std::filesystem::path& file) {
    // A running game may have the old file mapped.
    std::filesystem::remove(file);
    std::ofstream out(file, std::ios::binary);
    if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

/// A loud and noisy sound can decode a little louder than it went in, and then it would clip.
bool StaysWithinFullScale(const std::string& encoded) {
    const auto bytes = std::make_shared<const std::string>(encoded);
    ClipStream stream(std::make_shared<const AudioClip>(ClipStream::Inspect(std::as_bytes(std::span(*bytes)), bytes)));
    const int channels = stream.Clip()->channels;
    const float* const* decoded = nullptr;
    std::size_t position = 0;
    for (std::size_t count = 0; (count = stream.Read(position, kSamplesPerChunk, decoded)) > 0; position += count) {
        for (int channel = 0; channel < channels; ++channel) {
            if (std::any_of(decoded[channel], decoded[channel] + count, [](float x) { return std::abs(x) >= 1; })) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

std::string EncodeClip(const AudioClip& clip) {
    if (clip.IsCompressed() || clip.GetLength() == 0) throw std::logic_error("only samples can be encoded");
    return Encoder(clip.channels).Encode(clip);
}

void WriteBakedClip(const AudioClip& clip, BakeJob& job, const std::filesystem::path& stem) {
    if (static_cast<double>(clip.GetLength()) >= kShortestCompressedSeconds * kSampleRate) {
        if (std::string encoded = EncodeClip(clip); StaysWithinFullScale(encoded)) {
            WriteFile(encoded, job.Output(std::filesystem::path(stem) += ".ogg"));
            return;
        }
    }
    WriteFile(clip.ToWav(), job.Output(std::filesystem::path(stem) += ".wav"));
}
