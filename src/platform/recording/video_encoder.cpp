/*
 * Starts ffmpeg as a child process and feeds it raw pictures and sound over two sockets, each with
 * a StreamFeeder of its own. Its complaints go to a file in memory, which is read after it has
 * ended. Finish ends both inputs after what is waiting, upon which the program completes the file.
 * Poll and Wait go through Reap, which settles the state once; from then on the process number is
 * not used again.
 */
#include "platform/recording/video_encoder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstring>
#include <sstream>

#include "platform/audio/mixer.h"
#include "platform/core/time.h"

namespace {

constexpr const char* kProgram = "ffmpeg";
constexpr std::size_t kMostPicturesWaiting = 4;
/// Five minutes behind, the program is taken to be stuck.
constexpr std::size_t kMostSoundWaiting = 300 * Time::kFramesPerSecond;
constexpr std::size_t kLongestComplaint = 200;

// The program's descriptors, besides its standard input for the pictures.
constexpr int kSoundInput = 3;
constexpr int kFileOutput = 4;

/// Moves a new descriptor clear of the program's numbers, so that handing them over cannot overwrite one another.
Descriptor Own(int number, std::string_view what) {
    // The copy gets the lowest free number from 5 up, and the first one closes on return. Were the
    // output at 3, putting the sound at 3 would overwrite it before it was copied to 4. A negative
    // number is passed on, so that errno still tells of the call that failed.
    const Descriptor opened(number);
    Descriptor moved(number < 0 ? number : fcntl(number, F_DUPFD_CLOEXEC, kFileOutput + 1));
    if (moved.Get() < 0) throw std::runtime_error(fmt::format("{}: {}", what, std::strerror(errno)));
    return moved;
}

/// A socket and not a pipe, because writing to it after the program has gone need not raise a signal.
struct Channel {
    Channel() {
        // These stay at -1 if socketpair fails, which Own then turns into an exception.
        std::array<int, 2> ends{-1, -1};
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data());
        ours = Descriptor(ends[0]);
        theirs = Own(ends[1], "socket");
    }

    Descriptor ours;
    Descriptor theirs;
};

std::vector<std::string> CommandFor(Resolution size) {
    std::istringstream words(
        fmt::format("{} -nostdin -loglevel error -xerror -y "
                    "-probesize 32 -f rawvideo -pixel_format rgba -video_size {}x{} -framerate {} -i pipe:0 "
                    "-probesize 32 -f f32le -ar {} -ac {} -i pipe:{} "
                    "-vf scale=2*iw:2*ih:flags=neighbor -c:v libx264 -preset ultrafast -crf 20 -threads 2 -pix_fmt "
                    "yuv420p -c:a aac -f mp4 /dev/fd/{}",
                    kProgram, size.width, size.height, VideoEncoder::kPicturesPerSecond, kSampleRate, Mixer::kChannels,
                    kSoundInput, kFileOutput));
    std::vector<std::string> command;
    // Splitting at blanks works because no file name is among the words; the program reaches its
    // output as descriptor 4.
    for (std::string word; words >> word;) command.push_back(word);
    return command;
}

/// Each pair is one of our descriptors and its number in the new process.
pid_t Spawn(std::vector<std::string> command, std::initializer_list<std::pair<int, int>> descriptors) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    // The list has to end in a null pointer, as it is passed without a length.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const auto& [ours, theirs] : descriptors) posix_spawn_file_actions_adddup2(&actions, ours, theirs);
    pid_t process = 0;
    // The error number is the return value here, and not left in errno.
    const int failure = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error(fmt::format("{}: {}", command[0], std::strerror(failure)));
    return process;
}

}  // namespace

bool VideoEncoder::IsInstalled() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((std::filesystem::path(folder) / kProgram).c_str(), X_OK) == 0) return true;
    }
    return false;
}

VideoEncoder::VideoEncoder(const std::filesystem::path& file, Resolution size)
    : complaints(Own(memfd_create(kProgram, MFD_CLOEXEC), "memory")) {
    constexpr mode_t kReadWrite = 0666;
    const Descriptor output = Own(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, kReadWrite), file.string());
    // The program's ends close when the constructor is left, so nothing in this process keeps them
    // open after the program has gone, and sends to it then fail.
    Channel pictures;
    Channel sound;
    video.emplace(std::move(pictures.ours));
    audio.emplace(std::move(sound.ours));
    process = Spawn(CommandFor(size), {{pictures.theirs.Get(), STDIN_FILENO},
                                       {complaints.Get(), STDERR_FILENO},
                                       {sound.theirs.Get(), kSoundInput},
                                       {output.Get(), kFileOutput}});
}

VideoEncoder::~VideoEncoder() {
    Kill();
}

bool VideoEncoder::WantsPicture() const {
    return video->BlocksWaiting() < kMostPicturesWaiting;
}

void VideoEncoder::Finish() {
    finishing = true;
    video->Finish();
    audio->Finish();
}

VideoEncoder::State VideoEncoder::Poll() {
    if (audio->BlocksWaiting() > kMostSoundWaiting) Kill();
    Reap(WNOHANG);
    return state;
}

VideoEncoder::State VideoEncoder::Wait() {
    Finish();
    Reap(0);
    return state;
}

void VideoEncoder::Kill() {
    // The number of a reaped process may already belong to another one, so it must not be
    // signalled.
    if (state != State::Working) return;
    kill(process, SIGKILL);
    Reap(0);
}

void VideoEncoder::Reap(int options) {
    if (state != State::Working) return;
    int status = 0;
    pid_t ended = 0;
    do {
        ended = waitpid(process, &status, options);
    } while (ended < 0 && errno == EINTR);
    // Zero comes only with WNOHANG, and means that the program is still working.
    if (ended == 0) return;

    // Some failed writes are only complained of, and leave the exit status at 0.
    error = FirstComplaint();
    if (error.empty() && WIFSIGNALED(status)) error = fmt::format("{}: {}", kProgram, strsignal(WTERMSIG(status)));
    // An exit status of 0 before Finish was called still counts as a failure, since the input had
    // not ended.
    if (error.empty() && (status != 0 || !finishing)) error = fmt::format("{} stopped early", kProgram);
    state = error.empty() ? State::Done : State::Failed;
}

std::string VideoEncoder::FirstComplaint() const {
    std::string text(kLongestComplaint, '\0');
    // Reads from the start without moving the file position, which the program's standard error
    // shares. A failed read gives -1 and so an empty text.
    text.resize(static_cast<std::size_t>(std::max<ssize_t>(pread(complaints.Get(), text.data(), text.size(), 0), 0)));
    return text.substr(0, text.find('\n'));
}
