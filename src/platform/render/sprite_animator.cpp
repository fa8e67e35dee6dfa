/*
 * Moves clips forward in time and puts their current frame on a Sprite. Starting a clip selects
 * it, shows its frame and raises that frame's event at once; later frames come from the
 * AnimationClock, which calls Advance on the animators it lists. Callbacks may stop, restart or
 * hide an animator, so its state is checked again before each further step.
 */
#include "platform/render/sprite_animator.h"

#include "platform/assets/settings.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/sprite.h"

namespace {

/// Six sixtieths of a second have to make a whole frame at 10 a second, in spite of rounding.
constexpr double kWholeFrame = 1 - 1e-4;

}  // namespace

/// Advances the live animators once a frame, in the order they were shown.
class AnimationClock : public Tracked {
public:
    AnimationClock() { Engine::Current().EveryFrame(Phase::Animation, {this, &AnimationClock::Tick}); }

    void Add(SpriteAnimator& animator) {
        // The flag keeps an animator that is hidden and shown again before the next sweep from
        // being listed twice, and so from running at double speed.
        if (!std::exchange(animator.listed, true)) animators.emplace_back(animator);
    }

private:
    void Tick() {
        const float seconds = Time::DeltaTime();
        // Those shown by a callback start with the next frame.
        for (std::size_t i = 0, count = animators.size(); i < count; ++i) {
            SpriteAnimator* animator = animators[i].Get();
            if (!animator || !animator->IsLive() || !animator->playing) continue;
            RunGuarded([&] { animator->Advance(seconds); }, [&] { return animator->Describe(); });
        }
        std::erase_if(animators, [](const Ref<SpriteAnimator>& animator) {
            // Clearing the flag here lets OnEnable list the animator again later.
            return !animator || !(animator->listed = animator->IsLive());
        });
    }

    std::vector<Ref<SpriteAnimator>> animators;
};

const Clip* SpriteAnimator::GetClipByName(std::string_view name) const {
    return library ? library->FindClip(name) : nullptr;
}

const Clip* SpriteAnimator::DefaultClip() const {
    const Clip* chosen = defaultClipName.empty() ? nullptr : GetClipByName(defaultClipName);
    return chosen || !library ? chosen : library->DefaultClip();
}

void SpriteAnimator::Play(std::string_view name, float rate) {
    if (const Clip* next = FindOrReport(name)) Play(*next, rate);
}

void SpriteAnimator::Play(const Clip& next, float rate) {
    // Calling this every frame does not restart a running clip; a stopped or ended one begins
    // anew.
    if (playing && clip == &next)
        SetClipFps(rate);
    else
        Begin(next, 0, rate);
}

void SpriteAnimator::Play() {
    if (const Clip* next = clip ? clip : DefaultClip()) Play(*next);
}

void SpriteAnimator::PlayFromFrame(std::string_view name, int frame) {
    if (const Clip* next = FindOrReport(name)) Begin(*next, frame, 0);
}

void SpriteAnimator::PlayFromFrame(int frame) {
    if (const Clip* next = clip ? clip : DefaultClip()) Begin(*next, frame, 0);
}

void SpriteAnimator::StopAndResetFrame() {
    SetFrame(0);
    Stop();
}

void SpriteAnimator::SetFrame(int frame) {
    const Clip* shown = clip ? clip : DefaultClip();
    if (!shown) return;
    Select(*shown);
    Show(frame);
}

void SpriteAnimator::SetClipFps(float rate) {
    fps = rate > 0 || !clip ? rate : clip->fps;
}

Ref<Sprite> SpriteAnimator::GetSprite() {
    if (!sprite) sprite = Object().GetOrAddComponent<Sprite>();
    return sprite;
}

void SpriteAnimator::Declare(Settings& settings) {
    settings.Add("library", library);
    settings.Add("clip", defaultClipName);
    settings.Add("autoPlay", autoPlay);
}

void SpriteAnimator::Validate(const Node& where) {
    if (!defaultClipName.empty() && !GetClipByName(defaultClipName))
        where.Fail("the library has no clip '" + defaultClipName + "'");
    // Copies then have their sprite, and its bounds, before they are first shown.
    const Ref<Sprite> target = GetSprite();
    if (const Clip* first = DefaultClip(); first && !target->Frame())
        target->SetSprite({library, first->frames[0].frame});
}

void SpriteAnimator::OnEnable() {
    Service<AnimationClock>().Add(*this);
    const Clip* first = DefaultClip();
    // A clip still playing when its object was hidden keeps its place. The default one starts here
    // if it had stopped or ended, or if there was none.
    if (autoPlay && first && !playing && (!clip || clip == first)) Begin(*first, 0, 0);
}

const Clip* SpriteAnimator::FindOrReport(std::string_view name) const {
    const Clip* found = GetClipByName(name);
    if (!found) Log::Error("{}: no clip '{}' in '{}'", Describe(), name, library ? library->Name() : "no library");
    return found;
}

void SpriteAnimator::Begin(const Clip& next, int frame, float rate) {
    // Select comes first because SetClipFps may fall back on the new clip's rate.
    Select(next);
    SetClipFps(rate);
    playing = true;
    Show(frame);
    RaiseEvent();
}

void SpriteAnimator::Select(const Clip& next) {
    if (clip != &next) {
        if (GetClipByName(next.name) != &next)
            throw std::invalid_argument("the clip '" + next.name + "' is of another library");
        clip = &next;
        // The clip is a pointer into its sheet, and this reference keeps that sheet alive after
        // SetLibrary replaces the library.
        clipOwner = library;
        fps = next.fps;
    }
    progress = 0;
    ++run;
}

void SpriteAnimator::Advance(float seconds) {
    const unsigned thisRun = run;
    // At 10 frames a second, 0.25 seconds add 2.5: two frames are shown in turn and 0.5 is kept.
    progress += static_cast<double>(seconds) * fps;
    while (progress >= kWholeFrame && playing && run == thisRun && IsLive()) {
        progress -= 1;
        const bool atEnd = shownFrame + 1 == std::ssize(clip->frames);
        if (atEnd && !clip->loops) {
            // Cleared before the callback, so that playing the same clip from there begins anew
            // instead of only taking the rate.
            playing = false;
            onCompleted();
        } else {
            // With 6 frames and a loopStart of 2, frame 5 is followed by 2.
            Show(atEnd ? clip->loopStart : shownFrame + 1);
            RaiseEvent();
        }
    }
}

void SpriteAnimator::Show(int frame) {
    const int count = static_cast<int>(clip->frames.size());
    // Wraps negatives too: of 5 frames, -1 is 4 and 7 is 2. The clip must have a frame, or the
    // remainder divides by zero.
    shownFrame = (frame % count + count) % count;
    SpriteFrame& picture = GetSprite()->frame;
    if (picture.sheet != clipOwner) picture.sheet = clipOwner;
    picture.index = clip->frames[shownFrame].frame;
}

void SpriteAnimator::RaiseEvent() {
    // The number is copied first, since the callback may change the clip.
    if (const std::optional<int> event = clip->frames[shownFrame].event) onEvent(*event);
}
