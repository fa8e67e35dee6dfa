#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/screen_recorder.h"

class GameObject;
class VideoEncoder;

/// Records the game's picture and sound to a video file in the data folder, through `ffmpeg`. The share dialog is
/// drawn in the game's own window, and offers one activity: to keep the file.
class FileRecorder final : public ScreenRecorder, public Tracked {
public:
    static constexpr const char* kFolder = "recordings";
    /// The last recording, until it is saved, discarded or replaced.
    static constexpr const char* kUnsavedFile = "unsaved.mp4";
    static constexpr const char* kSaveActivity = "SaveToFile";

    /// The prefab has the buttons Save and Close and the text Folder as children.
    explicit FileRecorder(std::string dialogPrefab);
    ~FileRecorder() override;

    void StartRecording(Microphone microphone) override;
    void StopRecording() override;
    bool IsRecording() const override { return capture != nullptr; }
    void ShowVideoShareDialog() override;
    void DiscardRecording() override;

private:
    class Capture;

    /// A file and the encoder that writes it.
    struct Take {
        std::filesystem::path file;
        std::unique_ptr<VideoEncoder> encoder;
    };

    void Update();
    void WatchTakes();
    void WatchAvailability();
    void Save();
    void Decline();
    void CloseDialog();
    void DropLastTake();
    void Interrupt(std::string reason);
    void FinishFiles();
    void Later(Callback report) { reports.push_back(std::move(report)); }

    std::string dialogPrefab;
    std::optional<Take> lastTake;
    std::vector<Take> beingSaved;
    std::unique_ptr<Capture> capture;
    /// What came of this frame, and of the last: only the second is reported yet.
    std::vector<Callback> reports;
    std::vector<Callback> dueReports;
    Ref<GameObject> dialog;
    /// Unknown, and not looked into, until the first recording.
    std::optional<bool> available;
};
