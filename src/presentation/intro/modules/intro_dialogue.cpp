/*
 * Changes what is said by swapping pictures on two stacked panels, and raises a flag that IsDone
 * reports. The line panel does the fading; the back panel is switched on to be seen behind it and
 * off again once the line panel holds the new picture. Init finds both panels, so it must run
 * before anything is said. A sequence is a chain of such fades in which the end of one step starts
 * the next, and the flag rises after the last play.
 */
#include "presentation/intro/modules/intro_dialogue.h"

#include "foundation/widget_util.h"
#include "platform/core/service.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"
#include "presentation/intro/intro_names.h"

using namespace intro_module;

namespace {

constexpr float kBackPanelZ = 0.002F;
constexpr float kLinePanelZ = 0.001F;
constexpr std::size_t kLongestSequence = 7;

}  // namespace

void IntroDialogue::Init(const Ref<GameObject>& introRoot, std::string preferredFrame) {
    IntroDialogue& self = Service<IntroDialogue>();
    self.preferredFrame = std::move(preferredFrame);
    self.root = introRoot->FindChild(intro_names::kDialogue);
    self.backPanel = self.root->FindChild(intro_names::kBackPanel);
    self.linePanel = self.root->FindChild(intro_names::kLinePanel);
    // Keeps x and y as the scene has them and sets only the depth, 0.002 against 0.001, so that
    // the panels do not lie in one plane.
    self.backPanel->SetLocalPosition({Vec2(self.backPanel->LocalPosition()), kBackPanelZ});
    self.linePanel->SetLocalPosition({Vec2(self.linePanel->LocalPosition()), kLinePanelZ});
    self.backSprite = self.backPanel->GetComponent<Sprite>();
    self.lineSprite = self.linePanel->GetComponent<Sprite>();
    Reset();
    // IntroGroups::Init switches off the children of this same root. It has to run before this
    // call, or the line panel ends up hidden.
    self.linePanel->SetActive(true);
    self.backPanel->SetActive(false);
}

void IntroDialogue::Reset() {
    const IntroDialogue& self = Service<IntroDialogue>();
    self.SetPanelFrame(self.backSprite, self.defaultFrame);
    self.SetPanelFrame(self.lineSprite, self.defaultFrame);
}

void IntroDialogue::Say(std::string line, LineType type, int length, int delay, int repeats) {
    IntroDialogue& self = Service<IntroDialogue>();
    self.currentLine = std::move(line);
    self.done = false;
    const Fade fade{length, delay};
    // These read the line when they run, so a later Say changes what they show.
    const auto showLine = [&self] { self.SetPanelFrame(self.lineSprite, self.currentLine); };
    const auto settle = [&self] {
        self.PutOnLinePanel(self.currentLine);
        MarkDone();
    };
    const auto fadeLineIn = [&self, showLine, fade] {
        showLine();
        self.FadeInLinePanel(fade, &MarkDone);
    };

    switch (type) {
        case LineType::Cut:
            self.backPanel->SetActive(false);
            showLine();
            return MarkDone();
        case LineType::OutAndInAtOnce:
            self.backPanel->SetActive(false);
            self.FadeOutLinePanel(fade, showLine);
            return self.FadeInLinePanel(fade, &MarkDone);
        // The new picture stands behind while the old one fades away in front, and settle then
        // moves it to the line panel. ViaDefault has the default picture behind instead, so there
        // the line appears at settle, without a fade of its own.
        case LineType::CrossFade: return self.FadeOverTo(self.currentLine, fade, settle);
        case LineType::ViaDefault: return self.FadeOverTo(self.defaultFrame, fade, settle);
        case LineType::FadeIn: return fadeLineIn();
        case LineType::FadeOut: return self.FadeOutLinePanel(fade, &MarkDone);
        case LineType::OutThenIn: return self.FadeOutLinePanel(fade, fadeLineIn);
        case LineType::Sequence: return self.ShowSequence(self.currentLine, length, repeats);
    }
}

bool IntroDialogue::IsDone() {
    return Service<IntroDialogue>().done;
}

void IntroDialogue::SetPanelFrame(const Ref<Sprite>& sprite, std::string_view frame) const {
    if (sprite) WidgetUtil::SetSpriteOrFallback(sprite, preferredFrame, frame);
}

void IntroDialogue::PutOnLinePanel(std::string_view line) const {
    SetPanelFrame(lineSprite, line);
    // The fade has left this panel hidden, so it has to be switched on again before the back panel
    // goes.
    linePanel->SetActive(true);
    backPanel->SetActive(false);
}

void IntroDialogue::FadeOverTo(std::string_view behind, Fade fade, Callback then) const {
    SetPanelFrame(backSprite, behind);
    backPanel->SetActive(true);
    FadeOutLinePanel(fade, std::move(then));
}

void IntroDialogue::FadeOutLinePanel(Fade fade, Callback then) const {
    FadeOut(linePanel, fade, std::move(then));
}

void IntroDialogue::FadeInLinePanel(Fade fade, Callback then) const {
    FadeIn(linePanel, fade, std::move(then));
}

void IntroDialogue::ShowSequence(std::string text, int length, int repeats) {
    // Each separator counts by itself and empty parts stay: "a, b" gives three lines, the middle
    // one empty, and so takes three of the seven places.
    sequenceLines = Split(text, kListSeparators, Empty::Keep);
    repeatsLeft = repeats;
    // Must follow the split, which still reads the text. FinishSequence passes sequenceText
    // itself, which works because the parameter is a copy.
    sequenceText = std::move(text);
    stepFrames = length;
    if (sequenceLines.size() > kLongestSequence)
        return Log::Warning("A sequence has at most {} lines", kLongestSequence);
    ShowSequenceStep(0);
}

void IntroDialogue::ShowSequenceStep(std::size_t position) {
    // A shorter sequence has replaced the one that this step belongs to.
    if (position >= sequenceLines.size()) return;
    // A copy, because another Say can replace sequenceLines before this fade ends.
    const std::string line = sequenceLines[position];
    const bool last = position + 1 == sequenceLines.size();
    // The fade gets a length only, so the delay given to Say has no effect on a sequence.
    FadeOverTo(line, {stepFrames}, [this, line, position, last] {
        PutOnLinePanel(line);
        last ? FinishSequence() : ShowSequenceStep(position + 1);
    });
}

void IntroDialogue::FinishSequence() {
    // With 3 repeats the sequence plays with 3, 2 and then 1 left. With 0 or less it still plays
    // once.
    if (repeatsLeft <= 1) return MarkDone();
    // Each play reads its text afresh, from the first line.
    ShowSequence(sequenceText, stepFrames, repeatsLeft - 1);
}

void IntroDialogue::MarkDone() {
    Service<IntroDialogue>().done = true;
}
