#pragma once

#include <string>
#include <vector>

#include "platform/services/screen_recorder.h"

/// Records a level as a video, when the touch HUD's button asks, and offers to keep the result. A recording that the
/// level's end stops is not offered.
class RecordingManager {
public:
    static void Subscribe();
    /// Leaves the handlers for a dialog that is still open, and for the recorder's availability.
    static void Unsubscribe();

    static void StartRecording();
    static void StopRecording();
    static bool IsRecording();
    static bool IsMicrophoneEnabled();
    static void ShowShareDialog();
    static void Discard();

private:
    static void OnRecordStarted(const ScreenRecorder::Result& result);
    static void OnRecordStopped(const ScreenRecorder::Result& result);
    static void OnRecordInterrupted(const std::string& error);
    static void OnShareDialogFinished(const std::vector<std::string>& activities);
    static void OnAvailabilityChanged(bool available);
    static void OnRecordDiscarded();
};
