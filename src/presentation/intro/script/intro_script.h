#pragma once

#include "presentation/intro/script/performer.h"

/// Reads a file of content/intros (docs/content.md) into an intro's prefab, with its tree of cutscene tasks.
class IntroScript {
public:
    /// Spoken beats share the time that the timed ones leave, so that the intro lasts `seconds`.
    /// A mistake in the file throws a ContentError.
    static Node Build(std::string_view name, float seconds);

private:
    using Cast = std::map<std::string, Performer, std::less<>>;
    /// The music, or the ambience, as it stands at a moment of the script.
    struct Loop {
        Node cue;
        bool paused = false;
    };

    explicit IntroScript(std::string_view name);

    void ShareTime(float seconds);
    float Weight(const Node& beat) const;
    float Length(const Node& beat) const;
    Node TextKeyOf(const Node& beat) const;
    Node RoleOf(const Node& memberName, const Node& entry) const;

    void AddShot(const Node& written);
    void AddSet(const Node& shot, const Cast& cast, TimeSpan span);
    void AddCover(const Node& shot, TimeSpan span);
    void AddBeat(const Node& beat, const Node& shot, Cast& cast);
    void AddCoverDirections(const Node& beat);
    void AddLine(const Node& beat, Cast& cast, TimeSpan span);
    void AddSounds(const Node& beat);
    void ChangeLoop(Loop& loop, const Node& next, std::string_view channel, float time);
    Node CameraPoint(const Node& view, const Node& shot) const;
    void MoveCamera(const Node& view, const Node& shot, float seconds);

    std::string name;
    const Node& file;
    const Node& company;
    Production production;
    float secondsPerWeight = 0;
    float now = 0;
    Loop music;
    Loop ambience;
};
