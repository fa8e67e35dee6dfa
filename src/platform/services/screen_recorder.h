#pragma once

#include <string>
#include <vector>

#include "platform/core/callback.h"

/// Films the game. No operation waits for its outcome: that arrives as an event in a later frame, on the main thread.
class ScreenRecorder {
public:
    enum class Microphone { Off, On };

    struct Result {
        bool Succeeded() const { return error.empty(); }

        std::string error;
    };

    virtual ~ScreenRecorder() = default;

    /// Replaces the last recording, unless that was saved.
    virtual void StartRecording(Microphone microphone) = 0;
    /// Does nothing, and reports nothing, while nothing is being recorded.
    virtual void StopRecording() = 0;
    virtual bool IsRecording() const = 0;
    /// Asks the player what to do with the last recording.
    virtual void ShowVideoShareDialog() = 0;
    virtual void DiscardRecording() = 0;

    Event<const Result&> recordStarted;
    Event<const Result&> recordStopped;
    /// The recording is lost, for that reason.
    Event<const std::string&> recordInterrupted;
    /// What the player chose to do; nothing when they just closed the dialog.
    Event<const std::vector<std::string>&> shareDialogFinished;
    Event<bool> availabilityChanged;
    Event<> recordDiscarded;
};
