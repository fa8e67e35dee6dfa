#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/recording/stream_feeder.h"
#include "platform/render/display.h"
#include "platform/render/image.h"

/// One run of the `ffmpeg` program, which turns pictures and sound into an MP4 file. It doubles the pictures' size,
/// because video keeps colour only for blocks of four pixels. Only Wait blocks.
class VideoEncoder {
public:
    static constexpr int kPicturesPerSecond = 30;

    enum class State { Working, Done, Failed };

    static bool IsInstalled();

    /// Throws std::runtime_error, saying why, when it cannot start. The file may be renamed from then on.
    VideoEncoder(const std::filesystem::path& file, Resolution size);
    /// Stops the program if it is still working, which leaves the file unplayable.
    ~VideoEncoder();

    /// False while it is behind. RepeatPicture then keeps the film at its length.
    bool WantsPicture() const;
    void AddPicture(const Image& picture) { video->Send(std::as_bytes(std::span(picture.pixels))); }
    void RepeatPicture() { video->Repeat(); }
    /// One frame of the mixer's output.
    void AddSound(std::span<const float> samples) { audio->Send(std::as_bytes(samples)); }
    void Finish();

    State Poll();
    /// Finishes, and waits for the file.
    State Wait();
    /// Why it failed.
    const std::string& Error() const { return error; }

private:
    void Reap(int options);
    void Kill();
    std::string FirstComplaint() const;

    pid_t process = 0;
    Descriptor complaints;
    std::optional<StreamFeeder> video;
    std::optional<StreamFeeder> audio;
    State state = State::Working;
    bool finishing = false;
    std::string error;
};
