#pragma once

/// Records a level as a video.
class RecordingManager {
public:
    static void Subscribe() {}      // TODO
    static void Unsubscribe() {}    // TODO
    static void StopRecording() {}  // TODO
};
