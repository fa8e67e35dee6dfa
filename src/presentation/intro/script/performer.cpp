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

IntroObjectAction ObjectAction(IntroVisibility how) {
    return how == IntroVisibility::Show ? IntroObjectAction::Play : *EnumFromName<IntroObjectAction>(NameOf(how));
}

IntroEmitterAction EmitterAction(IntroVisibility how) {
    if (how == IntroVisibility::Hide) return IntroEmitterAction::HideAndStop;
    return how == IntroVisibility::FadeOut ? IntroEmitterAction::Stop : IntroEmitterAction::Start;
}

}  // namespace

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
    for (const Node& direction : directions.IsList() ? directions.Items() : std::span(&directions, 1)) {
        Follow(direction.IsMap() ? direction : Node::Map(direction).Set("do", direction), beat);
    }
}

void Performer::Follow(const Node& direction, TimeSpan beat) {
    direction.AllowKeys({"do", "after", "in", "at", "face", "to", "ease", "loop"});
    const float time = beat.start + ReadAs(direction["after"], 0.0F);
    const Node& action = direction["do"];
    const std::optional<IntroVisibility> how = action ? EnumFromName<IntroVisibility>(action.Text()) : std::nullopt;
    if (action && !how) pose = action;
    position = ReadAs(direction["at"], position);
    if (direction["face"]) facesLeft = ReadAs<StageSide>(direction["face"]) == StageSide::Left;
    busyUntil = std::max(busyUntil, time);

    if (direction["to"]) {
        if (how) action.Fail("a move may end in a pose; give this a direction of its own");
        Move(direction, {time, ReadAs(direction["in"], beat.End() - time)});
    } else if (how == IntroVisibility::Hide || how == IntroVisibility::FadeOut) {
        Exit(time, *how, ReadAs(direction["in"], kFadeSeconds));
    } else if (how == IntroVisibility::FadeInThenOut) {
        action.Fail("write FadeIn and FadeOut as two directions");
    } else {
        Enter(time, pose, how.value_or(IntroVisibility::Show), ReadAs(direction["in"], kFadeSeconds));
    }
}

void Performer::Move(const Node& direction, TimeSpan span) {
    const Vec2 goal = ReadAs<Vec2>(direction["to"]);
    const Node& walk = role["walk"];
    if (walk && goal.x != position.x) facesLeft = goal.x < position.x;
    if (walk || !showing || direction["at"]) Enter(span.start, walk ? walk : pose);

    Node tween = Only(direction, {"ease"})
                     .Set("name", Word(*showing))
                     .Set("point", Word(production.Add(intro_names::kTweenPoints, name, Placed(goal))))
                     .Set("seconds", Node::Number(span.length))
                     .Set("delay", Node::Number(0));
    if (direction["loop"]) tween.Set("loops", Node::Number(Tween::kEndless)).Set("loopType", direction["loop"]);
    production.At(span.start, "CutsceneTween", tween);
    if (direction["loop"]) return;

    position = goal;
    busyUntil = span.End();
    if (walk || direction["do"]) Enter(span.End(), pose);
}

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
    Exit(time);
    places.push_back(position);
    showing = AddObject(clip);
    Order(time, *showing, how, fadeSeconds);
}

void Performer::Exit(float time, IntroVisibility how, float fadeSeconds) {
    if (!showing) return;
    Order(time, *showing, how, fadeSeconds);
    if (how == IntroVisibility::FadeOut) Order(shot.End(), *showing, IntroVisibility::Hide, 0);
    showing.reset();
}

void Performer::Order(float time, const std::string& object, IntroVisibility how, float fadeSeconds) {
    time = std::min(time, shot.End());
    Node settings = Node::Map(role).Set("names", Word(object));
    if (kind == Kind::Emitter)
        return production.At(time, "CutsceneTint", settings.Set("action", Word(EmitterAction(how))));

    settings.Set("frames", Node::Number(Production::Frames(fadeSeconds)));
    if (kind == Kind::Still) return production.At(time, "CutsceneGroup", settings.Set("action", Word(how)));
    production.At(time, "CutsceneObjects", settings.Set("action", Word(ObjectAction(how))));
}

std::string Performer::AddObject(const Node& clip) {
    const float scale = ReadAs(role["scale"], 1.0F);
    Node object = Placed(position).Set("scale", PointNode({facesLeft ? -scale : scale, scale}));
    if (kind == Kind::Emitter)
        return production.Add(intro_names::kEmitters, name, object.Set("extends", role["emitter"]));
    if (kind == Kind::Still) return production.Add(intro_names::kDialogue, name, object.Set("Sprite", role["sprite"]));

    Node animator = Node::Map(role["look"]).Set("library", role["look"]);
    if (clip) animator = Merged(animator, Node::Map(clip).Set("clip", clip));
    return production.Add(intro_names::kObjects, name, object.Set("SpriteAnimator", animator));
}

Node Performer::Placed(Vec2 point) const {
    return StandingAt(point, ReadAs(role["z"], 0.0F));
}
