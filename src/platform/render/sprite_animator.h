#pragma once

#include <string>
#include <string_view>

#include "platform/render/sprite_sheet.h"
#include "platform/scene/component.h"

class Sprite;

using Clip = ClipData;

/// Plays the clips of a library on its object's Sprite, which it adds when there is none. Clips run in scaled time
/// and only while the object is active.
///
///     SpriteAnimator: objects/press
///     SpriteAnimator: {library: objects/press, clip: use, autoPlay: false}
///
/// With `autoPlay` (the default) the default clip starts whenever the object is shown, unless another clip was chosen.
class SpriteAnimator final : public Component {
public:
    const ClipLibrary& Library() const { return library; }
    /// What is playing goes on, from the library it came from.
    void SetLibrary(ClipLibrary clips) { library = std::move(clips); }
    /// Both are null when the library has no such clip.
    const Clip* GetClipByName(std::string_view name) const;
    const Clip* DefaultClip() const;

    /// Shows the clip's first frame at once. The clip that is already playing carries on, and only takes the rate.
    /// An `fps` of 0 is the clip's own. An unknown name is an error and changes nothing.
    void Play(std::string_view name, float fps = 0);
    /// A clip of the present library, or the current clip.
    void Play(const Clip& clip, float fps = 0);
    /// The current clip, or else the default one.
    void Play();
    /// Always starts anew.
    void PlayFromFrame(std::string_view name, int frame);
    void PlayFromFrame(int frame);
    void Stop() { playing = false; }
    void StopAndResetFrame();
    /// Shows a frame of the current (or else the default) clip, wrapping round, and raises no event.
    void SetFrame(int frame);

    bool IsPlaying() const { return playing; }
    bool IsPlaying(std::string_view name) const { return playing && clip->name == name; }
    /// Stays after the clip has ended; null before the first.
    const Clip* CurrentClip() const { return clip; }
    std::string_view CurrentClipName() const { return clip ? std::string_view(clip->name) : std::string_view(); }
    /// The position within the current clip.
    int CurrentFrame() const { return shownFrame; }
    float ClipFps() const { return fps; }
    /// Until the next Play; 0 goes back to the clip's own.
    void SetClipFps(float rate);
    void SetAutoPlay(bool automatic) { autoPlay = automatic; }

    Ref<Sprite> GetSprite();

    void Declare(Settings& settings) override;
    void Validate(const Node& where) override;

    // Both stay until they are replaced or cleared, which they may do themselves.
    /// A frame marked with an event was reached; none is ever skipped. Receives the event's number.
    Delegate<void(int)> onEvent;
    /// A clip that plays once has ended.
    Callback onCompleted;

private:
    friend class AnimationClock;

    void OnEnable() override;
    const Clip* FindOrReport(std::string_view name) const;
    void Begin(const Clip& next, int frame, float rate);
    void Select(const Clip& next);
    void Advance(float seconds);
    void Show(int frame);
    void RaiseEvent();

    ClipLibrary library;
    std::string defaultClipName;
    bool autoPlay = true;

    Ref<Sprite> sprite;
    ClipLibrary clipOwner;
    const Clip* clip = nullptr;
    int shownFrame = 0;
    /// How much of the shown frame's time has gone, 0 to 1.
    double progress = 0;
    float fps = 0;
    /// Changes whenever the position is set, so that Advance can tell that a callback did so.
    unsigned run = 0;
    bool playing = false;
    bool listed = false;
};
