/*
 * Turns the YAML of an intro into a prefab by walking its shots and beats in order and placing
 * cutscene tasks on the timeline of `production`. ShareTime runs first, since the length of every
 * spoken beat depends on it. `now` is the cursor: AddShot sets up cast, covers, loops and camera
 * at it, and AddBeat moves it on by one beat. A cast lives for one shot, while music and ambience
 * carry over from shot to shot until Build silences them.
 */
#include "presentation/intro/script/intro_script.h"

#include <fmt/core.h>

#include "foundation/localized_text.h"
#include "platform/assets/resources.h"
#include "platform/assets/settings.h"
#include "platform/core/time.h"
#include "platform/core/unicode.h"
#include "presentation/intro/intro_names.h"
#include "presentation/intro/modules/intro_dialogue.h"
#include "presentation/intro/modules/intro_sprites.h"
#include "presentation/intro/modules/sound_cue_catalog.h"
#include "presentation/intro/script/level_set.h"
#include "session/layout/plan/node_edit.h"

namespace {

constexpr std::string_view kFolder = "intros/";
constexpr std::string_view kCompanyFile = "intros/company";
constexpr std::string_view kPortraitSheet = "intros/portraits";
constexpr std::string_view kSilence = "none";
/// A shot's own cast and views are merged into those of its set, member by member and key by key.
constexpr int kSetDepth = 3;

/// What a line takes however short it is, in characters.
constexpr float kLineWeight = 38;
// In seconds, and checked against a line of no characters, which weighs kLineWeight alone.
constexpr float kShortestLine = 1.2F;
constexpr float kPauseAfterLine = 0.3F;
constexpr int kMostTypingSteps = 100;
/// The typewriter's echoes of its steps must all fall within the line, or they would hurry the next one.
constexpr float kTypingShare = 0.4F;
constexpr int kNodFrames = 6;
constexpr int kNods = 4;
/// How long the panel takes to change when a beat asks how it should.
constexpr int kPanelFrames = 15;

constexpr int kDipFrames = 14;
constexpr float kDipLead = 0.32F;
/// The camera needs a frame to reach a new shot.
constexpr int kDipHold = 2;
constexpr float kLookDelay = 0.36F;
constexpr int kLookFrames = 40;
constexpr int kFlashFrames = 24;
constexpr float kCoverSeconds = 0.4F;
/// Ends a camera move before the next can begin.
constexpr float kCameraRest = 0.1F;
/// How far the middle of what shows between the two bands lies above the middle of the screen.
constexpr float kWindowRise = 15;

// The script keeps the returned reference as a member, so the loaded node has to stay in place
// until Build is done.
const Node& LoadFile(std::string_view path) {
    const Node& file = Resources::GetInstance().LoadYaml(path);
    if (!file) throw ContentError(fmt::format("{}.yaml is missing", path));
    return file;
}

// In a beat, a key with a capital first letter directs a cast member and any other key is a
// setting. The cast to unsigned char is needed because std::isupper is undefined for negative
// values other than EOF.
bool IsCastName(const Node& key) {
    return std::isupper(static_cast<unsigned char>(key.Text().front())) != 0;
}

Node Cover(const Node& look, IntroVisibility action, int frames, int delay = 0) {
    return Node::Map(look)
        .Set("look", look)
        .Set("action", Word(action))
        .Set("frames", Node::Number(frames))
        .Set("delay", Node::Number(delay));
}

Node Sound(const Node& cue) {
    return Node::Map(cue).Set("cue", cue);
}

Node Playing(const Node& cue, std::string_view channel) {
    return Sound(cue).Set("channel", Word(channel)).Set("loop", Word("true"));
}

/// One direction or a list of them.
std::span<const Node> Directions(const Node& written) {
    // A missing node gives an empty span, so callers can loop without a check. For a lone
    // direction the span points at `written` itself, which must outlive it.
    return written.IsList() ? written.Items() : std::span(&written, written ? 1 : 0);
}

/// How many frames the panel is busy with a change of this type, before it can nod.
int ChangeFrames(LineType type) {
    constexpr int kHeld = 1;
    if (type == LineType::Cut) return 0;
    // Going out and then in takes two runs, 2 * (15 + 1) + 1 = 33 frames; the other changes take
    // 16 + 1 = 17.
    return (type == LineType::OutThenIn ? 2 : 1) * (kPanelFrames + kHeld) + kHeld;
}

// AddLine refuses these types when a beat has a speaker, whose portrait would have no panel to nod
// in.
bool LeavesPanelHidden(LineType type) {
    return type == LineType::OutAndInAtOnce || type == LineType::FadeOut;
}

}  // namespace

IntroScript::IntroScript(std::string_view name)
    : name(name), file(LoadFile(fmt::format("{}{}", kFolder, name))), company(LoadFile(kCompanyFile)) {}

Node IntroScript::Build(std::string_view name, float seconds) {
    IntroScript script(name);
    script.ShareTime(seconds);
    for (const Node& shot : script.file.Items()) script.AddShot(shot);
    const Node silence = Word(kSilence);
    // Both loops fade out just as the last shot starts its dip to black, which leads the end by
    // the same kDipLead. The channel can stay empty because `none` starts no new loop.
    script.ChangeLoop(script.music, silence, {}, seconds - kDipLead);
    script.ChangeLoop(script.ambience, silence, {}, seconds - kDipLead);
    return script.production.Finish(seconds);
}

void IntroScript::ShareTime(float seconds) {
    float weights = 0;
    for (const Node& shot : file.Items()) {
        for (const Node& beat : shot.Require("beats").Items()) {
            seconds -= ReadAs(beat["for"], 0.0F);
            weights += Weight(beat);
        }
    }
    if (weights == 0) file.Fail("an intro needs a line without a `for`, to take up the slack");
    secondsPerWeight = seconds / weights;
    // This also catches timed beats that use up more than the whole intro, since the share is then
    // negative.
    if (secondsPerWeight * kLineWeight < kShortestLine) file.Fail("there is not enough time for these lines");
}

// The localized text is what counts, so the timing shifts with the wording of a translation. A
// beat without `for` must have a `say`, because TextKeyOf requires one.
float IntroScript::Weight(const Node& beat) const {
    if (beat["for"]) return 0;
    return kLineWeight + static_cast<float>(unicode::Length(LocalizedText::Get(TextKeyOf(beat).Text())));
}

float IntroScript::Length(const Node& beat) const {
    return ReadAs(beat["for"], Weight(beat) * secondsPerWeight);
}

Node IntroScript::TextKeyOf(const Node& beat) const {
    const Node& line = beat.Require("say");
    return Node::Scalar(fmt::format("intro.{}.{}", name, line.Text()), line);
}

// A bare list is short for `at`. A role named by `like` must exist in the company, whereas a role
// found through the member's own name is optional; without one, the entry has to describe the
// member by itself. The entry's `as` is substituted into the role before the two are merged.
Node IntroScript::RoleOf(const Node& memberName, const Node& entry) const {
    const Node own = entry.IsList() ? Node::Map(entry).Set("at", entry) : entry;
    const Node& base = own["like"] ? company["roles"].Require(own["like"].Text()) : company["roles"][memberName.Text()];
    return base ? Merged(base.Substitute(Only(own, {"as"})), own) : own;
}

void IntroScript::AddShot(const Node& written) {
    const Node shot =
        written["set"] ? Merged(company["sets"].Require(written["set"].Text()), written, kSetDepth) : written;
    shot.AllowKeys({"set", "prefab", "with", "level", "machines", "extras", "pastime", "cast", "views", "view",
                    "guides", "cover", "music", "ambience", "beats"});
    // The length is summed before anything is placed, because the performers and the closing dip
    // need the shot's end while `now` still stands at its start.
    TimeSpan span{now, 0};
    for (const Node& beat : shot["beats"].Items()) span.length += Length(beat);

    Cast cast;
    for (const auto& [member, entry] : shot["cast"].Entries()) {
        cast.try_emplace(member.Text(), production, member.Text(), RoleOf(member, entry), span);
    }
    AddCover(shot, span);
    AddSounds(shot);
    // The first shot defines the default camera point and needs no task to reach it; later shots
    // cut to theirs.
    if (now == 0) {
        production.AddNamed(intro_names::kCameraPoints, intro_names::kDefaultPoint, CameraPoint(shot["view"], shot));
    } else {
        MoveCamera(shot["view"], shot, 0);
    }
    for (const Node& beat : shot["beats"].Items()) AddBeat(beat, shot, cast);
    for (auto& [member, performer] : cast) performer.Leave();
    // The set comes last, since only after all the beats are the places of the cast known, and
    // BuildLevelSet keeps machines and extras clear of them.
    AddSet(shot, cast, span);
    now = span.End();
}

void IntroScript::AddSet(const Node& shot, const Cast& cast, TimeSpan span) {
    std::vector<Vec2> places;
    for (const auto& [member, performer] : cast) {
        places.insert(places.end(), performer.Places().begin(), performer.Places().end());
    }
    const Node scenery =
        shot["level"] ? BuildLevelSet(shot, places) : Only(shot, {"with"}).Set("extends", shot.Require("prefab"));
    const Node set = Node::Map().Set("names", Word(production.Add(intro_names::kDialogue, "Set", scenery)));
    production.At(span.start, "CutsceneGroup", set);
    production.At(span.End(), "CutsceneGroup", Node(set).Set("action", Word(IntroVisibility::Hide)));
}

// The shot opens under black, which holds for kDipHold frames and then fades, and closes with
// black fading in kDipLead seconds before the end. The next shot begins with the same black still
// up, so the change of set and camera is covered. The shot's own `cover` comes in between,
// kLookDelay after the start.
void IntroScript::AddCover(const Node& shot, TimeSpan span) {
    const Node black = Word(CoverLook::Black);
    production.At(span.start, "CutsceneSprite", Cover(black, IntroVisibility::FadeOut, kDipFrames, kDipHold));
    if (const Node& look = shot["cover"]) {
        production.At(span.start + kLookDelay, "CutsceneSprite", Cover(look, IntroVisibility::FadeIn, kLookFrames));
    }
    production.At(span.End() - kDipLead, "CutsceneSprite", Cover(black, IntroVisibility::FadeIn, kDipFrames));
}

void IntroScript::AddBeat(const Node& beat, const Node& shot, Cast& cast) {
    const TimeSpan span{now, Length(beat)};
    Node settings = Node::Map(beat);
    for (const auto& [key, value] : beat.Entries()) {
        if (!IsCastName(key)) {
            settings.Set(key.Text(), value);
        } else if (const auto member = cast.find(key.Text()); member != cast.end()) {
            // A member's directions are followed here, before AddLine, because Talk relies on the
            // pose and the busy time they leave behind.
            member->second.Direct(value, span);
        } else {
            key.Fail(fmt::format("{} is not in this shot", key.Text()));
        }
    }
    settings.AllowKeys(
        {"say", "by", "for", "cut", "view", "in", "flash", "cover", "panel", "sound", "music", "ambience"});

    if (beat["cut"]) MoveCamera(beat["cut"], shot, 0);
    // The move ends kCameraRest early: a beat of 5 seconds without an `in` gives a move of 4.9
    // seconds.
    if (beat["view"]) MoveCamera(beat["view"], shot, ReadAs(beat["in"], span.length) - kCameraRest);
    if (ReadAs(beat["flash"], false)) {
        production.At(now, "CutsceneSprite", Cover(Word(CoverLook::White), IntroVisibility::FadeOut, kFlashFrames));
    }
    AddCoverDirections(beat);
    AddSounds(beat);
    AddLine(beat, cast, span);
    now = span.End();
}

void IntroScript::AddCoverDirections(const Node& beat) {
    for (const Node& direction : Directions(beat["cover"])) {
        direction.AllowKeys({"look", "do", "after", "in"});
        const auto action = ReadAs<IntroVisibility>(direction.Require("do"));
        const int frames = Production::Frames(ReadAs(direction["in"], kCoverSeconds));
        Node cover = Cover(ReadAs(direction["look"], Word(CoverLook::Black)), action, frames);
        // Both halves get the same length, so this action takes twice the `in` that was written.
        if (action == IntroVisibility::FadeInThenOut) cover.Set("secondFrames", Node::Number(frames));
        production.At(now + ReadAs(direction["after"], 0.0F), "CutsceneSprite", cover);
    }
}

// Orders the panel in every beat, even one without a speaker, which gets the default frame. A
// speaker also gets a voice and, if in the cast, a talking clip; someone who is not in the cast
// must be a role of the company. The text is typed only if there is a `say`.
void IntroScript::AddLine(const Node& beat, Cast& cast, TimeSpan span) {
    // The panel changes as the beat says, or at once; who speaks then nods in it.
    const Node& change = beat["panel"];
    const auto type = ReadAs(change, LineType::Cut);
    if (type == LineType::Sequence) change.Fail("the panel nods by itself for whoever speaks");
    // The nod must wait until a change of the panel is over; a plain cut takes no frames, so the
    // nod then starts at once.
    float nodding = now + static_cast<float>(ChangeFrames(type)) * Time::kFrameSeconds;
    Node panel = Node::Map(change)
                     .Set("line", Word(intro_names::kDefaultFrame))
                     .Set("type", Word(type))
                     .Set("frames", Node::Number(kPanelFrames));
    if (const Node& speaker = beat["by"]) {
        if (LeavesPanelHidden(type)) change.Fail("the panel cannot leave while someone speaks");
        const auto member = cast.find(speaker.Text());
        if (member != cast.end()) member->second.Talk(span);
        const Node& role = member != cast.end() ? member->second.Role() : company["roles"].Require(speaker.Text());
        const Node& portrait = role.Require("portrait");
        // Only the resting picture `_0` is checked by name here; the nod below alternates it with
        // `_1`.
        Service<ContentNames>().Check(NameKind::Sprite,
                                      Node::Scalar(fmt::format("{}/{}_0", kPortraitSheet, portrait.Text()), portrait));
        // A change other than a cut first brings in the resting portrait with the type asked for,
        // and the nod follows as a task of its own.
        if (type != LineType::Cut)
            production.At(now, "CutsceneDialogue", Node(panel).Set("line", Word(portrait.Text() + "_0")));
        panel.Set("line", Word(fmt::format("{0}_1,{0}_0", portrait.Text())))
            .Set("type", Word(LineType::Sequence))
            .Set("frames", Node::Number(kNodFrames))
            .Set("repeats", Node::Number(kNods));
        production.At(now, "CutsceneSound", Sound(role.Require("voice")));
    } else {
        nodding = now;
    }
    production.At(nodding, "CutsceneDialogue", panel);
    if (!beat["say"]) return;

    // A line of 5 seconds types for 2, if that stays within kMostTypingSteps, and holds for 5 - 2
    // - 0.3 = 2.7 seconds. The interval is one tick longer than the typing, so no echo adds a step
    // while the frames are still typing; the last echo comes about 4 seconds in, before the line
    // ends.
    const int steps = std::min(kMostTypingSteps, Production::Frames(span.length * kTypingShare));
    const float typing = static_cast<float>(steps) * Time::kFrameSeconds;
    production.At(now, "CutsceneSubtitle",
                  Node::Map(beat)
                      .Set("lines", TextKeyOf(beat))
                      .Set("limit", Node::Number(steps))
                      .Set("interval", Node::Number(Production::Ticks(typing) + 1))
                      .Set("hold", Node::Number(Production::Ticks(span.length - typing - kPauseAfterLine))));
}

// Shots use this as well as beats, but a shot may not have a `sound`, so only its loops change. In
// a list, a plain cue plays now, and a map gives each cue its own delay in seconds.
void IntroScript::AddSounds(const Node& beat) {
    ChangeLoop(music, beat["music"], NameOf(CueChannel::Score), now);
    ChangeLoop(ambience, beat["ambience"], NameOf(CueChannel::Loud), now);
    for (const Node& sound : Directions(beat["sound"])) {
        if (sound.IsScalar()) production.At(now, "CutsceneSound", Sound(sound));
        if (!sound.IsMap()) continue;
        for (const auto& [cue, seconds] : sound.Entries()) {
            production.At(now, "CutsceneSound",
                          Sound(cue).Set("delay", Node::Number(Production::Ticks(seconds.Float()))));
        }
    }
}

// A loop may pause, and goes on where it was when it is named again; it may stop dead, or fade out for `none`.
void IntroScript::ChangeLoop(Loop& loop, const Node& next, std::string_view channel, float time) {
    // No entry means that the loop goes on as it is, which is how it carries over beats and shots.
    if (!next) return;
    const std::optional<CueAction> held = EnumFromName<CueAction>(next.Text());
    if (held == CueAction::Pause || held == CueAction::Stop) {
        if (!loop.cue) next.Fail("nothing is playing here");
        production.At(time, "CutsceneSound", Sound(loop.cue).Set("action", next));
        // After a stop the loop is forgotten, so naming the cue again starts it as new; after a
        // pause the cue is kept, so that naming it resumes it.
        loop = held == CueAction::Stop ? Loop{} : Loop{loop.cue, true};
        return;
    }
    // Naming the loop that already plays orders nothing, so several shots can name the same music
    // without restarting it.
    if (loop.cue && loop.cue.Text() == next.Text()) {
        if (loop.paused) production.At(time, "CutsceneSound", Playing(loop.cue, channel));
        loop.paused = false;
        return;
    }
    if (loop.cue) production.At(time, "CutsceneSound", Sound(loop.cue).Set("action", Word(CueAction::FadeOut)));
    // `none` is stored as an empty cue, so it ends here after the old loop's fade, and a later
    // pause or stop fails.
    loop = Loop{next.Text() == kSilence ? Node() : next};
    if (!loop.cue) return;
    production.At(time, "CutsceneSound", Playing(loop.cue, channel).Set("fadeIn", Word("true")));
}

// A view is either a name among the shot's `views` or a point with its zoom; without one, the
// whole stage is shown from the middle.
Node IntroScript::CameraPoint(const Node& view, const Node& shot) const {
    const Vec3 wanted =
        ReadAs(view.IsScalar() ? shot["views"].Require(view.Text()) : view, Vec3(kViewWidth / 2, kViewHeight / 2, 1));
    const float zoom = wanted.z;
    // Below 1 the half view would exceed half the stage, and the lower bound of the clamp would
    // pass the upper one.
    if (zoom < 1) view.Fail("a view cannot be wider than the set");
    const Vec2 stage(kViewWidth, kViewHeight);
    const Vec2 half = stage / (2 * zoom);
    // The centre is lowered so that the wanted point lands in the middle of the window between the
    // bands: by 15 at zoom 1, by 7.5 at zoom 2. The clamp then keeps the view on the stage; at
    // zoom 2 the centre stays between a quarter and three quarters of each side, and at zoom 1 it
    // can only be the middle.
    const Vec2 centre = glm::clamp(Vec2(wanted.x, wanted.y - kWindowRise / zoom), half, stage - half);
    return Node::Map()
        .Set("at", PointNode(centre))
        .Set("IntroCameraPoint", Only(shot, {"guides"}).Set("zoom", Node::Number(zoom)));
}

// Every call adds a camera point of its own and passes on the name that Add gives it. Zoom and
// movement get the same time, so they end together; 0 seconds makes a cut.
void IntroScript::MoveCamera(const Node& view, const Node& shot, float seconds) {
    // A move waits for a cut of the same moment to be made.
    production.At(seconds == 0 ? now : now + 2 * Time::kFixedStep, "CutsceneCamera",
                  Node::Map()
                      .Set("point", Word(production.Add(intro_names::kCameraPoints, "View", CameraPoint(view, shot))))
                      .Set("zoomSeconds", Node::Number(seconds))
                      .Set("moveSeconds", Node::Number(seconds)));
}
