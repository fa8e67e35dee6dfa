/*
 * Passes recording requests on to the shared ScreenRecorder and reacts to the events it sends
 * back, which arrive only after Subscribe. A successful stop opens the share dialog, and a dialog
 * that ends without any activity discards the recording. Failures and interruptions show a message
 * and bring the touch HUD's toggle back in line with the recorder.
 */
#include "integrations/recording/recording_manager.h"

#include "foundation/game_settings.h"
#include "foundation/localized_text.h"
#include "input/touch/touch_input_state.h"
#include "platform/core/log.h"
#include "platform/services/dialogs.h"

namespace {

const TextKey kFailedTitle{"recording.failed"};
const TextKey kInterruptedTitle{"recording.interrupted"};

ScreenRecorder& Recorder() {
    return Service<ScreenRecorder>();
}

void ReportFailure(const TextKey& title, const std::string& error) {
    // A toggle that disagrees with the recorder would leave the button dead.
    TouchHudState::Get().recording = Recorder().IsRecording();
    Service<Dialogs>().ShowMessage(LocalizedText::Get(title), " " + error);
}

}  // namespace

void RecordingManager::Subscribe() {
    Recorder().recordStarted.Add(&OnRecordStarted);
    Recorder().recordStopped.Add(&OnRecordStopped);
    Recorder().recordInterrupted.Add(&OnRecordInterrupted);
    Recorder().shareDialogFinished.Add(&OnShareDialogFinished);
    Recorder().availabilityChanged.Add(&OnAvailabilityChanged);
}

void RecordingManager::Unsubscribe() {
    Recorder().recordStarted.Remove(&OnRecordStarted);
    // Once this handler is gone, a later stop no longer opens the share dialog.
    Recorder().recordStopped.Remove(&OnRecordStopped);
    Recorder().recordInterrupted.Remove(&OnRecordInterrupted);
}

void RecordingManager::StartRecording() {
    // The microphone option is read at each start, so changing it during a recording counts from
    // the next one.
    Recorder().StartRecording(IsMicrophoneEnabled() ? ScreenRecorder::Microphone::On : ScreenRecorder::Microphone::Off);
}

void RecordingManager::StopRecording() {
    Recorder().StopRecording();
}

bool RecordingManager::IsRecording() {
    return Recorder().IsRecording();
}

bool RecordingManager::IsMicrophoneEnabled() {
    return OptionPrefs::GetRecordingEnabled();
}

void RecordingManager::ShowShareDialog() {
    Recorder().ShowVideoShareDialog();
}

void RecordingManager::Discard() {
    // The toggle goes off at once, without waiting for the recorder to report the discard.
    TouchHudState::Get().recording = false;
    Recorder().DiscardRecording();
}

void RecordingManager::OnRecordStarted(const ScreenRecorder::Result& result) {
    if (result.Succeeded()) return Log::Info("Recording started");
    Log::Warning("Recording could not start: {}", result.error);
    ReportFailure(kFailedTitle, result.error);
}

void RecordingManager::OnRecordStopped(const ScreenRecorder::Result& result) {
    if (result.Succeeded()) {
        Log::Info("Recording stopped");
        ShowShareDialog();
    } else {
        Log::Warning("Recording could not be finished: {}", result.error);
        ReportFailure(kFailedTitle, result.error);
    }
}

// An interruption leads only to the message and the toggle update; no share dialog follows from
// here.
void RecordingManager::OnRecordInterrupted(const std::string& error) {
    ReportFailure(kInterruptedTitle, error);
}

void RecordingManager::OnShareDialogFinished(const std::vector<std::string>& activities) {
    for (const std::string& activity : activities) Log::Info("Recording shared: {}", activity);
    // One reported activity is enough to keep the recording; an empty list means that the player
    // shared nothing.
    if (!activities.empty()) return;
    Log::Info("Recording not shared");
    Discard();
}

void RecordingManager::OnAvailabilityChanged(bool available) {
    Log::Info("Recorder available: {}", available);
    // The handler is added before the discard is requested, so that it is in place when the
    // recorder reports back.
    Recorder().recordDiscarded.Add(&OnRecordDiscarded);
    Recorder().DiscardRecording();
}

void RecordingManager::OnRecordDiscarded() {
    TouchHudState::Get().recording = false;
}
