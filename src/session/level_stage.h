#pragma once

#include "platform/core/callback.h"

class ButtonPromptSet;
class ChatClient;
class GameObject;
class LetterBanner;
class ScoreDigits;
class Sprite;

/// The scene objects of the running level that the session shows, hides and sorts. All go with the scene.
struct LevelStage : Tracked {
    /// Finds the objects of the layout and the HUD, and makes the pause overlay and the victory seal.
    void Bind();
    /// Puts the layout's layers at their depths, and its scenery at the depth of its height.
    void SortScenery() const;
    /// The sorted scenery of the floor layer, each piece keeping its own z on top.
    void DepthSortGroup1() const;
    /// The sorted scenery of the layer under the floor, a little behind its height.
    void DepthSortGroup2() const;
    /// The props, each keeping its own z on top, a little in front.
    void DepthSortGroup3() const;
    void ShowEpilogueTag() const;

    void FadeOutThen(Callback onDone) const;
    void FadeInThen(Callback onDone) const;
    void Flash();

    Ref<GameObject> levelRoot;
    Ref<GameObject> layout;
    Ref<GameObject> hudRoot;
    Ref<GameObject> pauseOverlay;
    Ref<GameObject> endOverlay;
    Ref<GameObject> victoryObject;
    Ref<ScoreDigits> scoreDigits;
    Ref<ButtonPromptSet> buttonPrompts;
    Ref<LetterBanner> lostPanel;
    Ref<ChatClient> chatClient;

private:
    void FadeFlashOut();
    void HideFlashOverlay();

    Ref<GameObject> fadeOverlay;
    Ref<Sprite> flashOverlay;
};
