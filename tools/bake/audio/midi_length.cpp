/*
 * Finds the length of a MIDI tune by walking its chunks: the header gives the ticks in a beat, and
 * the tracks add their tempos, time signatures and notes to one shared `Timing`. The end is then
 * rounded to a bar line and converted to seconds, tempo by tempo. Reading past the end of a chunk
 * throws.
 */
#include "bake/audio/midi_length.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace {

enum Status : unsigned {
    kNoteOff = 0x80,
    kNoteOn = 0x90,
    kProgramChange = 0xC0,
    kChannelPressure = 0xD0,
    kSystemExclusive = 0xF0,
    kMeta = 0xFF
};
enum MetaType : unsigned { kTempo = 0x51, kTimeSignature = 0x58 };

// Marks a status byte, and also a byte of a variable-length number that has more to follow.
constexpr unsigned kHighBit = 0x80;
constexpr unsigned kDefaultMicrosecondsPerBeat = 500'000;

// A cursor over bytes that it does not own, so the buffer must outlive it. A copy moves
// independently, which `Peek` relies on.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes(bytes) {}

    bool AtEnd() const { return bytes.empty(); }
    unsigned Peek() const { return ByteReader(*this).Number(1); }

    std::string_view Take(std::size_t count) {
        if (count > bytes.size()) throw std::runtime_error("the MIDI file is cut short");
        const std::string_view taken = bytes.substr(0, count);
        bytes.remove_prefix(count);
        return taken;
    }

    unsigned Number(std::size_t size) {
        unsigned value = 0;
        for (const unsigned char byte : Take(size)) value = value << 8 | byte;
        return value;
    }

    // Seven bits a byte, highest first: 0x81 0x48 gives 1 * 128 + 72 = 200.
    unsigned VariableNumber() {
        for (unsigned value = 0;;) {
            const unsigned byte = Number(1);
            value = value << 7 | (byte & ~kHighBit);
            if (!(byte & kHighBit)) return value;
        }
    }

    ByteReader Chunk() {
        Take(4);
        return ByteReader(Take(Number(4)));
    }

private:
    std::string_view bytes;
};

/// Times are in ticks.
struct Timing {
    unsigned beat = 0;
    unsigned bar = 0;
    unsigned meterStart = 0;
    unsigned lastNote = 0;
    // The entry at tick 0 covers the time before the first tempo event, and an event at tick 0
    // replaces it.
    std::map<unsigned, unsigned> tempos = {{0, kDefaultMicrosecondsPerBeat}};
};

void ReadMeta(ByteReader& track, unsigned now, Timing& timing) {
    const unsigned type = track.Number(1);
    ByteReader data(track.Take(track.VariableNumber()));
    if (type == kTempo) timing.tempos[now] = data.Number(3);
    // Each track starts again from tick 0, so a later track must not bring back an earlier meter.
    if (type == kTimeSignature && now >= timing.meterStart) {
        const unsigned count = data.Number(1);
        // The second byte is a power of two: 6/8 at 480 ticks a beat gives 4 * 480 * 6 >> 3 =
        // 1440.
        timing.bar = 4 * timing.beat * count >> data.Number(1);
        timing.meterStart = now;
    }
}

void ReadTrack(ByteReader track, Timing& timing) {
    unsigned now = 0;
    unsigned status = 0;
    while (!track.AtEnd()) {
        now += track.VariableNumber();
        // A data byte here means that the previous status still holds.
        if (track.Peek() & kHighBit) status = track.Number(1);
        const unsigned kind = status & 0xF0;
        if (status == kMeta) {
            ReadMeta(track, now, timing);
        } else if (kind == kSystemExclusive) {
            track.Take(track.VariableNumber());
        } else {
            track.Take(kind == kProgramChange || kind == kChannelPressure ? 1 : 2);
            if (kind == kNoteOff || kind == kNoteOn) timing.lastNote = std::max(timing.lastNote, now);
        }
    }
}

}  // namespace

double MeasureMidiLoop(std::string_view bytes) {
    ByteReader file(bytes);
    ByteReader header = file.Chunk();
    header.Take(4);
    Timing timing;
    timing.beat = header.Number(2);
    timing.bar = 4 * timing.beat;
    while (!file.AtEnd()) ReadTrack(file.Chunk(), timing);

    // A note that ends a few ticks after a bar line does not open another bar.
    const unsigned slack = timing.beat / 8;
    // Also keeps the division below from a zero bar and the subtraction from wrapping.
    if (timing.bar == 0 || timing.lastNote <= timing.meterStart + slack) throw std::runtime_error("the tune is empty");
    // Rounds up. With bars of 1920 ticks and a slack of 60, a last note at 3900 gives two bars,
    // and one at 3901 three.
    const unsigned bars = (timing.lastNote - timing.meterStart - slack + timing.bar - 1) / timing.bar;

    double seconds = 0;
    unsigned end = timing.meterStart + bars * timing.bar;
    // Goes backwards, so each tempo lasts from its own tick to the start of the one handled
    // before.
    for (auto tempo = timing.tempos.rbegin(); tempo != timing.tempos.rend(); ++tempo) {
        if (tempo->first >= end) continue;
        seconds += 1e-6 * tempo->second * (end - tempo->first) / timing.beat;
        end = tempo->first;
    }
    return seconds;
}
