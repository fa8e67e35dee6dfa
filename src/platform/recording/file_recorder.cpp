/*
 * Takes one recording at a time from its first frame to a kept file. StartRecording opens a take
 * and a Capture, which feeds the take's encoder with sound from the mixer and with pictures from
 * Update at the end of the frame. StopRecording ends the capture but leaves the encoder working,
 * and Save moves the take to a list that WatchTakes polls until the file is done. A capture refers
 * to the take's encoder, so it has to go first wherever both are dropped. Outcomes are queued by
 * Later and reported from a later Update.
 */
#include "platform/recording/file_recorder.h"

#include <fmt/chrono.h>

#include "platform/assets/resources.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/recording/video_encoder.h"
#include "platform/render/text.h"
#include "platform/scene/game_object.h"
#include "platform/sdl/microphone_device.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/services/files.h"
#include "platform/widgets/button.h"

namespace {

/// Drawn in software within the frame, so no larger than the art itself.
constexpr Resolution kPictureSize{kViewWidth, kViewHeight};
constexpr int kFramesPerPicture = Time::kFramesPerSecond / VideoEncoder::kPicturesPerSecond;
constexpr int kFramesBetweenLooks = 5 * Time::kFramesPerSecond;
constexpr int kMsPerSecond = 1000;

std::filesystem::path Folder() {
    return Service<Files>().DataPath(FileRecorder::kFolder);
}

std::filesystem::path UnusedName() {
    const std::string stamp = fmt::format("{:%Y-%m-%d_%H-%M-%S}", fmt::localtime(Time::WallClockMs() / kMsPerSecond));
    std::filesystem::path file = Folder() / (stamp + ".mp4");
    // A second save within the same second gets _2 after the stamp, a third _3.
    for (int copy = 2; std::filesystem::exists(file); ++copy) file = Folder() / fmt::format("{}_{}.mp4", stamp, copy);
    return file;
}

void Remove(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

}  // namespace

/// Hands the encoder every frame's sound and every other frame's picture, for as long as it exists.
class FileRecorder::Capture final : public AudioSink {
public:
    Capture(VideoEncoder& encoder, Microphone wanted) : encoder(encoder) {
        if (wanted == Microphone::On && Display::GetInstance().hasWindow) microphone.emplace();
        // Comes last, because Write uses the microphone and may be called once the sink is known.
        mixer.AddSink(*this);
    }
    ~Capture() override { mixer.RemoveSink(*this); }

    void Write(std::span<const float> samples) override {
        sound.assign(samples.begin(), samples.end());
        if (microphone) microphone->MixInto(sound);
        encoder.AddSound(sound);
    }

    void OnFrameEnd() {
        // The film opens on a moment of black, so that the game need not stop for the renderer to get ready.
        warmingUp = warmingUp && renderer.WarmUp();
        if (frames++ % kFramesPerPicture != 0) return;
        // The film's time is counted in pictures, so each turn must hand one over. With the
        // encoder behind, the last picture is repeated instead of a new one being drawn; leaving
        // it out would make the film shorter than its sound.
        if (!encoder.WantsPicture()) return encoder.RepeatPicture();
        if (!warmingUp) renderer.Draw();
        encoder.AddPicture(renderer.Pixels());
    }

private:
    VideoEncoder& encoder;
    Mixer& mixer = Audio::GetMixer();
    OffscreenRenderer renderer{kPictureSize};
    std::optional<MicrophoneDevice> microphone;
    std::vector<float> sound;
    int frames = 0;
    bool warmingUp = true;
};

FileRecorder::FileRecorder(std::string dialogPrefab) : dialogPrefab(std::move(dialogPrefab)) {
    Engine::Current().EveryFrame(Phase::EndOfFrame, {this, &FileRecorder::Update});
    Engine::Current().quitting.Add({this, &FileRecorder::FinishFiles});
}

// Defined here, where Capture and VideoEncoder are complete types, as unique_ptr needs them to be
// for deletion.
FileRecorder::~FileRecorder() = default;

void FileRecorder::StartRecording(Microphone microphone) {
    if (IsRecording()) return;
    // Also removes an unsaved file that an earlier run left behind.
    DropLastTake();
    Result result;
    try {
        available = VideoEncoder::IsInstalled();
        if (!*available) throw std::runtime_error("the program ffmpeg is not installed");
        // A filesystem_error is a std::runtime_error too, so a folder that cannot be made ends up
        // in the result below.
        std::filesystem::create_directories(Folder());
        lastTake = {Folder() / kUnsavedFile, nullptr};
        lastTake->encoder = std::make_unique<VideoEncoder>(lastTake->file, kPictureSize);
        capture = std::make_unique<Capture>(*lastTake->encoder, microphone);
    } catch (const std::runtime_error& failure) {
        result.error = failure.what();
        // Clears a take whose encoder was never made, which WatchTakes would otherwise poll.
        DropLastTake();
    }
    Later({this, [this, result] { recordStarted(result); }});
}

void FileRecorder::StopRecording() {
    if (!IsRecording()) return;
    // Goes first, so that no sound or picture follows the end of the stream.
    capture.reset();
    Result result;
    if (lastTake->encoder->Poll() == VideoEncoder::State::Failed) {
        result.error = lastTake->encoder->Error();
        DropLastTake();
    } else {
        // The encoder catches up in the background; should it fail yet, that is reported as an interruption.
        lastTake->encoder->Finish();
    }
    Later({this, [this, result] { recordStopped(result); }});
}

void FileRecorder::ShowVideoShareDialog() {
    if (dialog || !lastTake || IsRecording()) return;
    dialog = GameObject::Instantiate(*Resources::GetInstance().LoadPrefab(dialogPrefab));
    dialog->FindChild("Folder")->GetComponent<Text>()->SetText(Folder().string());
    dialog->FindChild("Save")->GetComponent<Button>()->onClick.Add({this, &FileRecorder::Save});
    dialog->FindChild("Close")->GetComponent<Button>()->onClick.Add({this, &FileRecorder::Decline});
}

void FileRecorder::DiscardRecording() {
    DropLastTake();
    Later({this, [this] { recordDiscarded(); }});
}

void FileRecorder::Update() {
    if (capture) capture->OnFrameEnd();
    // Both lists are swapped before the calls, so a report may queue further ones. An outcome
    // queued before update 10 moves to dueReports there and is called in update 11; one that
    // WatchTakes queues during update 10 is called in update 12.
    for (const Callback& report : std::exchange(dueReports, std::exchange(reports, {}))) report();
    WatchTakes();
    WatchAvailability();
}

void FileRecorder::WatchTakes() {
    if (lastTake && lastTake->encoder->Poll() == VideoEncoder::State::Failed) {
        Interrupt(lastTake->encoder->Error());
        DropLastTake();
    }
    // The calls in here only log and queue reports, so the list does not change while it is being
    // walked.
    std::erase_if(beingSaved, [this](const Take& take) {
        const VideoEncoder::State state = take.encoder->Poll();
        if (state == VideoEncoder::State::Done) {
            Later({this, [this] { shareDialogFinished({kSaveActivity}); }});
        } else if (state == VideoEncoder::State::Failed) {
            Interrupt(take.encoder->Error());
            Remove(take.file);
        }
        return state != VideoEncoder::State::Working;
    });
}

void FileRecorder::WatchAvailability() {
    if (!available || Time::FrameCount() % kFramesBetweenLooks != 0) return;
    const bool installed = VideoEncoder::IsInstalled();
    // The exchange returns the old answer, so the event fires on a change and not on every look.
    if (std::exchange(*available, installed) != installed) availabilityChanged(installed);
}

void FileRecorder::Save() {
    CloseDialog();
    try {
        const std::filesystem::path kept = UnusedName();
        // The encoder writes through an open descriptor, so the file can move while it works.
        // Renaming comes before the take is given up: if it throws, lastTake stays and the dialog
        // can be shown again.
        std::filesystem::rename(lastTake->file, kept);
        beingSaved.push_back({kept, std::move(lastTake->encoder)});
        lastTake.reset();
    } catch (const std::filesystem::filesystem_error& failure) {
        Interrupt(failure.code().message());
    }
}

void FileRecorder::Decline() {
    CloseDialog();
    Later({this, [this] { shareDialogFinished({}); }});
}

void FileRecorder::CloseDialog() {
    const Ref<GameObject> closing = std::exchange(dialog, nullptr);
    if (!closing) return;
    closing->SetActive(false);
    closing->Destroy();
}

void FileRecorder::DropLastTake() {
    CloseDialog();
    capture.reset();
    lastTake.reset();
    Remove(Folder() / kUnsavedFile);
}

void FileRecorder::Interrupt(std::string reason) {
    // Here, since nobody may be listening any more.
    Log::Warning("Recording interrupted: {}", reason);
    Later({this, [this, reason = std::move(reason)] { recordInterrupted(reason); }});
}

void FileRecorder::FinishFiles() {
    capture.reset();
    // A recording that was not saved is finished too, and stays under its unsaved name.
    if (lastTake) beingSaved.push_back(*std::exchange(lastTake, std::nullopt));
    for (const Take& take : std::exchange(beingSaved, {})) {
        if (take.encoder->Wait() == VideoEncoder::State::Done) continue;
        Log::Warning("{} could not be finished: {}", take.file.string(), take.encoder->Error());
        Remove(take.file);
    }
}
