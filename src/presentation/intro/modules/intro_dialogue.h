#pragma once

#include "platform/core/named_enum.h"
#include "presentation/intro/intro_names.h"
#include "presentation/intro/modules/intro_module.h"

class Sprite;

/// OutAndInAtOnce ends with the panel hidden, as FadeOut does; a Cut does not bring it back.
NAMED_ENUM(LineType, Cut = 0, OutAndInAtOnce = 1, CrossFade = 2, ViaDefault = 3, FadeIn = 4, FadeOut = 5, OutThenIn = 6,
           Sequence = 7);

/// Shows who is speaking. A line is the name of a picture in the sheet of two panels: the line panel, which fades,
/// and the back panel, which holds the next picture during a cross-fade.
class IntroDialogue {
public:
    /// When the sheet has the preferred picture, it stands in for every other.
    static void Init(const Ref<GameObject>& introRoot, std::string preferredFrame);
    /// Only puts the default picture back.
    static void Reset();

    /// The length and the delay are frames. A Sequence cross-fades through up to seven lines, `repeats` times.
    static void Say(std::string line, LineType type, int length, int delay, int repeats);
    static bool IsDone();

private:
    /// A panel without a sprite keeps its picture.
    void SetPanelFrame(const Ref<Sprite>& sprite, std::string_view frame) const;
    void PutOnLinePanel(std::string_view line) const;
    /// The line panel ends hidden.
    void FadeOutLinePanel(intro_module::Fade fade, Callback then) const;
    void FadeInLinePanel(intro_module::Fade fade, Callback then) const;
    void FadeOverTo(std::string_view behind, intro_module::Fade fade, Callback then) const;
    void ShowSequence(std::string text, int length, int repeats);
    void ShowSequenceStep(std::size_t position);
    void FinishSequence();
    static void MarkDone();

    Ref<GameObject> root;
    Ref<GameObject> linePanel;
    Ref<GameObject> backPanel;
    Ref<Sprite> lineSprite;
    Ref<Sprite> backSprite;
    std::string currentLine;
    std::string preferredFrame;
    std::string defaultFrame{intro_names::kDefaultFrame};
    std::string sequenceText;
    std::vector<std::string> sequenceLines;
    int repeatsLeft = 0;
    int stepFrames = 0;
    bool done = false;
};
