#pragma once

#include <optional>

#include "presentation/intro/modules/intro_groups.h"
#include "presentation/intro/script/production.h"

/// A stretch of an intro, in seconds.
struct TimeSpan {
    float End() const { return start + length; }

    float start = 0;
    float length = 0;
};

/// One member of a shot's cast while the script is read: turns its directions into objects and tasks.
/// The objects module only plays an object's default clip, so every change of pose swaps in a new object.
class Performer {
public:
    Performer(Production& production, std::string name, Node role, TimeSpan shot);

    /// One direction or a list of them.
    void Direct(const Node& directions, TimeSpan beat);
    /// Does nothing while it is moving, or in a pose that it cannot talk in.
    void Talk(TimeSpan line);
    /// At the end of the shot.
    void Leave();

    const Node& Role() const { return role; }
    /// Wherever it has stood so far.
    const std::vector<Vec2>& Places() const { return places; }

private:
    enum class Kind { Animated, Still, Emitter };
    /// Whether a member that is hidden or shown again keeps its object as it was.
    enum class Keeping { No, Yes };
    /// What a member hidden by a direction left behind, to be shown again as it was.
    struct Stowed {
        std::string object;
        std::string clip;
        Vec2 position;
        bool facesLeft = false;
    };

    void Follow(const Node& direction, TimeSpan beat);
    void Move(const Node& direction, TimeSpan span);
    void Enter(float time, const Node& clip, IntroVisibility how = IntroVisibility::Show, float fadeSeconds = 0);
    void Exit(float time, IntroVisibility how = IntroVisibility::Hide, float fadeSeconds = 0,
              Keeping keeping = Keeping::No);
    bool ShowStowed(float time, const Node& clip);
    /// Its animation stops where it is, and it stays in sight.
    void Freeze(float time, const Node& action);
    void Order(float time, const std::string& object, IntroVisibility how, float fadeSeconds,
               Keeping keeping = Keeping::No);
    std::string AddObject(const Node& clip);
    Node Placed(Vec2 point) const;

    Production& production;
    std::string name;
    Node role;
    TimeSpan shot;
    Kind kind;
    Vec2 position;
    std::vector<Vec2> places;
    Node pose;
    bool facesLeft = false;
    float busyUntil = 0;
    /// The object that stands for it at present.
    std::optional<std::string> showing;
    std::string showingClip;
    std::optional<Stowed> stowed;
};
