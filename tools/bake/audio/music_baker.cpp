/*
 * Turns an abc tune into a looping clip by way of two external programs: abc2midi writes a MIDI
 * file and fluidsynth renders it to raw samples. The exact length comes from the MIDI file, since
 * the rendering also holds the notes' dying away. The samples are folded to that length, brought
 * to a common loudness and handed to `WriteBakedClip`. A failure at any of these checks throws and
 * stops the bake of this tune.
 */
#include "bake/audio/music_baker.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <sstream>

#include "bake/audio/clip_encoder.h"
#include "bake/audio/midi_length.h"
#include "bake/audio/signal_processing.h"
#include "platform/core/temp_dir.h"
#include "platform/services/files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kChannels = 2;
/// In decibels. Music plays five times louder than effects and still has to lie under them.
constexpr float kLoudness = -31;
/// The ear hears little below this, so it is left out of the measure.
constexpr float kLowestHeard = 70;

/// Runs a program without a shell, and returns all that it printed.
std::string Run(std::vector<std::string> words, const TempDir& work) {
    const fs::path log = work.Path() / "output.txt";
    // The pointers lead into `words`, which is this function's own copy and stays unchanged until
    // the program has started. The list must end with a null.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     S_IRUSR | S_IWUSR);
    // Must follow the redirection of standard output, or errors would go to the place it had
    // before.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(fmt::format("cannot run {}: {}", words[0], std::strerror(error)));

    int status = 0;
    // A zero status means a normal exit with code 0. Waiting first also ensures that the program
    // has finished writing its log.
    const bool succeeded = waitpid(process, &status, 0) == process && status == 0;
    std::string output = DiskFileLayer().Read(log);
    if (!succeeded) throw std::runtime_error(fmt::format("{} failed: {}", words[0], output));
    return output;
}

/// abc2midi succeeds whatever it finds, and reports "Error in line-char 5-27 : ..." on its output.
void FailOnComplaints(const fs::path& tune, const std::string& output) {
    constexpr std::string_view kPlace = " in line-char ";
    std::string complaints;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(kPlace);
        if (at == std::string::npos) continue;
        const int number = std::atoi(line.c_str() + at + kPlace.size());
        complaints += fmt::format("{}{}:{}{}", complaints.empty() ? "" : "\n", tune.string(), number,
                                  line.substr(std::min(line.find(':', at), line.size())));
    }
    if (!complaints.empty()) throw std::runtime_error(complaints);
}

float MeasureLoudness(const Signal& signal) {
    // Each channel needs a filter of its own, because a filter remembers the samples before. An
    // empty signal makes the result NaN.
    std::vector<Filter> filters(kChannels, Filter(FilterKind::Highpass, kFlatResonance));
    double energy = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double heard = filters[i % kChannels].Process(signal[i], kLowestHeard);
        energy += heard * heard;
    }
    return static_cast<float>(std::sqrt(energy / static_cast<double>(signal.size())));
}

}  // namespace

void BakeMusicFile(const fs::path& content, BakeJob& job) {
    if (!fs::exists(kSoundFont)) throw std::runtime_error(fmt::format("the sound font {} is missing", kSoundFont));
    const TempDir work;
    const fs::path midi = work.Path() / "tune.mid";
    const fs::path raw = work.Path() / "tune.raw";
    FailOnComplaints(job.Source(), Run({"abc2midi", job.Source(), "-o", midi}, work));
    const double seconds = MeasureMidiLoop(DiskFileLayer().Read(midi));
    Run({"fluidsynth", "-niq", "-r", std::to_string(kSampleRate), "-T", "raw", "-O", "float", "-F", raw, kSoundFont,
         midi},
        work);

    const std::string bytes = DiskFileLayer().Read(raw);
    Signal signal(bytes.size() / sizeof(float));
    std::memcpy(signal.data(), bytes.data(), signal.size() * sizeof(float));
    // The length is rounded before it is doubled, so it stays even and left and right keep their
    // places.
    WrapIntoLoop(signal, kChannels * SamplesIn(seconds));

    const float loudness = MeasureLoudness(signal);
    // Written this way round to catch NaN as well as zero.
    if (!(loudness > 0)) throw std::runtime_error("the tune is silent");
    Amplify(signal, DecibelsToGain(kLoudness) / loudness);
    // Checked after the gain, because `ToClip` would silently flatten whatever lies beyond full
    // scale.
    if (PeakOf(signal) >= 1) throw std::runtime_error("the tune would clip: it is too sparse for its loudest note");
    WriteBakedClip(ToClip(signal, kChannels), job, job.Source().lexically_relative(content).replace_extension());
}
