/*
 * Turns the directions for one cast member into timed tasks for a shot. Follow updates position,
 * pose and facing, then passes on to Move, Enter, Exit or Freeze. A new clip is not set on the
 * object in sight: Enter takes that object off and adds another, and `showing` holds the name of
 * the current one. State passes from one direction to the next in the order they are read, not by
 * their times.
 */
#include "presentation/intro/script/performer.h"

#include "platform/assets/settings.h"
#include "platform/core/time.h"
#include "presentation/intro/intro_names.h"
#include "presentation/intro/modules/intro_emitters.h"
#include "presentation/intro/modules/intro_objects.h"
#include "presentation/intro/modules/intro_tweens.h"
#include "session/layout/plan/node_edit.h"

NAMED_ENUM(StageSide, Left, Right);

namespace {

constexpr float kFadeSeconds = 0.6F;
constexpr float kTalkingShare = 0.6F;

// What is kept is shown again without starting over; what is not is started afresh, or reset as it goes.
IntroObjectAction ObjectAction(IntroVisibility how, bool kept) {
    if (how == IntroVisibility::Show) return kept ? IntroObjectAction::Show : IntroObjectAction::Play;
    // The other names of IntroVisibility that get here must exist in IntroObjectAction too, since
    // the result is dereferenced without a check.
    return *EnumFromName<IntroObjectAction>(NameOf(how));
}

IntroEmitterAction EmitterAction(IntroVisibility how, bool kept) {
    if (how == IntroVisibility::Hide) return kept ? IntroEmitterAction::Hide : IntroEmitterAction::HideAndStop;
    if (how == IntroVisibility::FadeOut) return IntroEmitterAction::Stop;
    return kept ? IntroEmitterAction::Show : IntroEmitterAction::Start;
}

}  // namespace

// A look wins over a sprite, and a sprite over an emitter. Position, pose and facing must be set
// before Enter, which builds the first object from them; a `hidden` member gets no object until a
// direction shows it.
Performer::Performer(Production& production, std::string name, Node written, TimeSpan shot)
    : production(production), name(std::move(name)), role(std::move(written)), shot(shot) {
    role.AllowKeys({"like", "as", "look", "sprite", "emitter", "at", "z", "scale", "face", "hidden", "pose", "walk",
                    "talk", "portrait", "voice"});
    if (!role["look"] && !role["sprite"] && !role["emitter"]) role.Fail("this needs a look, a sprite or an emitter");
    kind = role["look"] ? Kind::Animated : role["sprite"] ? Kind::Still : Kind::Emitter;
    position = ReadAs<Vec2>(role.Require("at"));
    pose = role["pose"];
    facesLeft = ReadAs(role["face"], StageSide::Right) == StageSide::Left;
    if (!ReadAs(role["hidden"], false)) Enter(shot.start, pose);
}

void Performer::Direct(const Node& directions, TimeSpan beat) {
    // A bare word is short for a direction with only a `do`.
    for (const Node& direction : directions.IsList() ? directions.Items() : std::span(&directions, 1)) {
        Follow(direction.IsMap() ? direction : Node::Map(direction).Set("do", direction), beat);
    }
}

void Performer::Follow(const Node& direction, TimeSpan beat) {
    direction.AllowKeys({"do", "after", "in", "at", "face", "to", "from", "ease", "loop"});
    const float time = beat.start + ReadAs(direction["after"], 0.0F);
    const Node& action = direction["do"];
    const std::optional<IntroVisibility> how = action ? EnumFromName<IntroVisibility>(action.Text()) : std::nullopt;
    const bool stop = action && action.Text() == NameOf(IntroObjectAction::Stop);
    // A word that is neither a visibility nor a stop is a pose. It is remembered, so later
    // directions without a `do` return to it.
    if (action && !how && !stop) pose = action;
    position = ReadAs(direction["at"], position);
    if (direction["face"]) facesLeft = ReadAs<StageSide>(direction["face"]) == StageSide::Left;
    busyUntil = std::max(busyUntil, time);

    if (direction["to"] || direction["from"]) {
        if (how || stop) action.Fail("a move may end in a pose; give this a direction of its own");
        if (direction["to"] && direction["from"]) direction["from"].Fail("a move goes either to a point or from one");
        // Without an `in`, the move takes what is left of the beat: in a beat from 10 to 14 with
        // `after: 1`, it starts at 11 and lasts 3 seconds.
        Move(direction, {time, ReadAs(direction["in"], beat.End() - time)});
    } else if (stop) {
        Freeze(time, action);
    } else if (const IntroVisibility visibility = how.value_or(IntroVisibility::Show);
               visibility == IntroVisibility::Hide || visibility == IntroVisibility::FadeOut) {
        const Keeping keeping = visibility == IntroVisibility::Hide ? Keeping::Yes : Keeping::No;
        Exit(time, visibility, ReadAs(direction["in"], kFadeSeconds), keeping);
    } else if (visibility == IntroVisibility::FadeInThenOut) {
        // Only the groups fade in and out in one go, and they end hidden.
        if (kind != Kind::Still) action.Fail("only a sprite fades in and out in one go");
        Enter(time, pose, visibility, ReadAs(direction["in"], kFadeSeconds));
        showing.reset();
    } else {
        Enter(time, pose, visibility, ReadAs(direction["in"], kFadeSeconds));
    }
}

void Performer::Move(const Node& direction, TimeSpan span) {
    // A move `from` a point jumps there and comes back to where the member stands.
    const bool back = static_cast<bool>(direction["from"]);
    const Vec2 point = ReadAs<Vec2>(back ? direction["from"] : direction["to"]);
    const Vec2 goal = back ? position : point;
    const Node& walk = role["walk"];
    // A walker faces the way it goes: from x 40 to x 10 it turns left. A purely vertical move
    // keeps the old facing.
    if (walk && point.x != position.x) facesLeft = back ? position.x < point.x : point.x < position.x;
    // Walking needs an object with the walking clip, and a new `at` needs one in the new place.
    // Otherwise the object in sight is moved as it is. After this `showing` is set, which the
    // tween relies on.
    if (walk || !showing || direction["at"]) Enter(span.start, walk ? walk : pose);

    Node tween = Only(direction, {"ease"})
                     .Set("name", Word(*showing))
                     .Set("point", Word(production.Add(intro_names::kTweenPoints, name, Placed(point))))
                     .Set("kind", Word(back ? IntroTweenKind::From : IntroTweenKind::To))
                     .Set("seconds", Node::Number(span.length))
                     .Set("delay", Node::Number(0));
    if (direction["loop"]) tween.Set("loops", Node::Number(Tween::kEndless)).Set("loopType", direction["loop"]);
    production.At(span.start, "CutsceneTween", tween);
    // An endless move has no goal to arrive at, so position and busy time stay as they were.
    if (direction["loop"]) return;

    position = goal;
    busyUntil = span.End();
    // The walking object is replaced by one in the member's pose, placed at the goal.
    if (walk || direction["do"]) Enter(span.End(), pose);
}

// Plays the clip that `talk` lists for the current pose, then returns to the pose: for a line of 5
// seconds, after 3. A member that is still moving, or has a direction later in the beat, is left
// alone. One fixed step of tolerance lets a direction at the very start of the line pass.
void Performer::Talk(TimeSpan line) {
    if (!showing || !pose || busyUntil > line.start + Time::kFixedStep) return;
    const Node& clip = role["talk"][pose.Text()];
    if (!clip) return;
    Enter(line.start, clip);
    Enter(line.start + line.length * kTalkingShare, pose);
}

void Performer::Leave() {
    Exit(shot.End());
}

void Performer::Enter(float time, const Node& clip, IntroVisibility how, float fadeSeconds) {
    if (how == IntroVisibility::Show && ShowStowed(time, clip)) return;
    Exit(time);
    places.push_back(position);
    showing = AddObject(clip);
    showingClip = clip ? clip.Text() : "";
    Order(time, *showing, how, fadeSeconds);
}

bool Performer::ShowStowed(float time, const Node& clip) {
    // What was stowed is taken out even if it does not fit, so it gets a single chance. It fits
    // only if nothing is in sight and clip, position and facing are all unchanged.
    const std::optional<Stowed> kept = std::exchange(stowed, std::nullopt);
    if (showing || !kept || kept->clip != (clip ? clip.Text() : "") || kept->position != position ||
        kept->facesLeft != facesLeft) {
        return false;
    }
    showing = kept->object;
    showingClip = kept->clip;
    Order(time, *showing, IntroVisibility::Show, 0, Keeping::Yes);
    return true;
}

void Performer::Exit(float time, IntroVisibility how, float fadeSeconds, Keeping keeping) {
    if (!showing) return;
    Order(time, *showing, how, fadeSeconds, keeping);
    // Fading out is not hiding: for an emitter Order turns it into a mere stop. The second order
    // makes sure that the object is gone when the shot ends.
    if (how == IntroVisibility::FadeOut) Order(shot.End(), *showing, IntroVisibility::Hide, 0);
    if (keeping == Keeping::Yes) stowed = Stowed{*showing, showingClip, position, facesLeft};
    showing.reset();
}

// The object stays in `showing`, since it only stops moving and remains in sight.
void Performer::Freeze(float time, const Node& action) {
    if (kind != Kind::Animated) action.Fail("only a look has an animation to stop");
    if (!showing) action.Fail("this member is not in sight");
    production.At(std::min(time, shot.End()), "CutsceneObjects",
                  Node::Map(action).Set("names", Word(*showing)).Set("action", Word(IntroObjectAction::Stop)));
}

void Performer::Order(float time, const std::string& object, IntroVisibility how, float fadeSeconds, Keeping keeping) {
    // An `after` may reach beyond the shot; such an order is pulled back to the shot's end, so
    // nothing spills into the next one.
    time = std::min(time, shot.End());
    const bool kept = keeping == Keeping::Yes;
    Node settings = Node::Map(role).Set("names", Word(object));
    if (kind == Kind::Emitter)
        return production.At(time, "CutsceneTint", settings.Set("action", Word(EmitterAction(how, kept))));

    const Node frames = Node::Number(Production::Frames(fadeSeconds));
    settings.Set("frames", frames);
    if (how == IntroVisibility::FadeInThenOut) settings.Set("secondFrames", frames);
    if (kind == Kind::Still) return production.At(time, "CutsceneGroup", settings.Set("action", Word(how)));
    production.At(time, "CutsceneObjects", settings.Set("action", Word(ObjectAction(how, kept))));
}

std::string Performer::AddObject(const Node& clip) {
    const float scale = ReadAs(role["scale"], 1.0F);
    // A negative x scale mirrors the object, so facing is fixed when it is built and a turn takes
    // a new object.
    Node object = Placed(position).Set("scale", PointNode({facesLeft ? -scale : scale, scale}));
    if (kind == Kind::Emitter)
        return production.Add(intro_names::kEmitters, name, object.Set("extends", role["emitter"]));
    if (kind == Kind::Still) return production.Add(intro_names::kDialogue, name, object.Set("Sprite", role["sprite"]));

    Node animator = Node::Map(role["look"]).Set("library", role["look"]);
    if (clip) animator = Merged(animator, Node::Map(clip).Set("clip", clip));
    return production.Add(intro_names::kObjects, name, object.Set("SpriteAnimator", animator));
}

// Objects and the points they move to both get the role's `z`, so a move keeps the member's depth.
Node Performer::Placed(Vec2 point) const {
    return StandingAt(point, ReadAs(role["z"], 0.0F));
}
