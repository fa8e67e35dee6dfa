#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

class Camera;

/// The banner of a lost level: slams a word down letter by letter, then waits for any key, button or touch.
/// Each letter is a child named by its character.
class LetterBanner final : public Component {
public:
    /// Init, SetWord and RevealNext.
    void ShowWord(std::string_view word);
    void Init();
    void SetWord(std::string_view word);
    void RevealNext();

    /// The title stays hidden until ShowTitle.
    void SetTitle(std::string_view text);
    void ShowTitle();
    void CenterLetters();
    void DestroyParts();

    /// Runs a frame after the last letter has landed.
    void SetCompletionAction(Callback action) { completionAction = std::move(action); }
    /// Runs once, on the first input after that.
    void SetContinueAction(Callback action) { continueAction = std::move(action); }

private:
    enum class Stage { Revealing, Landed, Armed };

    void Update() override;
    void JoltCamera();
    void Land();
    void RestCamera();

    Ref<Camera> camera;
    Ref<GameObject> container;
    std::vector<Ref<GameObject>> letters;
    std::size_t nextLetter = 0;
    Stage stage = Stage::Revealing;
    Callback completionAction;
    Callback continueAction;
};
