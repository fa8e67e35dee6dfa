/*
 * Makes members say lines, and plays or stops sounds at them. Speech and playback both end in
 * throttled calls on CharacterRegistry, so a member's turn may pass in silence. A line comes
 * either from a tree variable, read once at the start, or from a random draw made separately for
 * each member.
 */
#include "npc/tasks/speech_tasks.h"

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "platform/assets/settings.h"
#include "platform/core/random.h"

namespace {

void DeclareThrottle(Settings& settings, Throttle& throttle) {
    settings.Add("throttle", throttle.minFrames);
    settings.Add("nearPlayerOnly", throttle.nearPlayerOnly);
}

}  // namespace

void SayLineTask::Declare(Settings& settings) {
    settings.Add("lines", lines);
    DeclareThrottle(settings, throttle);
    settings.Add("fromVariable", fromVariable);
    settings.Add("text", text);
    NpcListTask::Declare(settings);
}

void SayLineTask::OnStart() {
    // Copied into `text` before the members are handled, so all of them say the same words. If the
    // variable is missing, `text` keeps its value.
    if (const auto speech = fromVariable ? Owner().GetVariable<std::string>(tree_variables::kSpeech) : nullptr) {
        text = speech->value;
    }
    NpcListTask::OnStart();
}

void SayLineTask::ActOn(NpcBrain& member) {
    if (fromVariable) {
        // Just the frame gap is passed on. The nearPlayerOnly setting has no effect on this path.
        CharacterRegistry::SayThrottled(member.character, text, {.minFrames = throttle.minFrames});
    } else if (const std::string line = DrawLine(); !line.empty()) {
        CharacterRegistry::SayThrottled(member.character, line, throttle);
    }
}

std::string SayLineTask::DrawLine() const {
    return lines.empty() ? std::string() : LocalizedTextStore::GetOrDefault(Random::Pick(lines));
}

void NpcSoundTask::Declare(Settings& settings) {
    settings.Add("sounds", soundNames);
    settings.Add("mode", mode);
    settings.Add("looped", looped);
    DeclareThrottle(settings, throttle);
    NpcListTask::Declare(settings);
}

void NpcSoundTask::ActOn(NpcBrain& member) {
    // Also protects the front() call below, which is undefined on an empty vector.
    if (soundNames.empty()) return;
    if (mode == SoundMode::Play) {
        const std::vector<std::string> names(soundNames.begin(), soundNames.end());
        CharacterRegistry::PlaySoundThrottled(member.character, names, throttle,
                                              looped ? Playback::Loop : Playback::Once);
    } else if (const SoundDefinition* sound = sounds::Find(soundNames.front())) {
        // Stops by definition, not by member, and looks at the first name alone. A name without a
        // definition is passed over.
        AudioManager::Instance().Stop(*sound);
    }
}
