/*
 * Holds the state of the win report: an array of six rows, a queue, a total that starts at zero
 * and the continue callback. The page and the hint dialog are owned through unique_ptr to types
 * that are only declared here.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "foundation/action_queue.h"
#include "ui/framework/menu_dialog.h"
#include "ui/framework/screen_type.h"
#include "ui/widgets/label_pair.h"

class FadeGroup;
class InputHintDialog;
class LevelResultPage;

/// The report on a won level: its rows slide in, the score is added up, and the stamp comes down.
class LevelResultScreen final : public MenuDialog {
public:
    static constexpr ScreenType kType = ScreenType::LevelResult;

    LevelResultScreen();
    // Has to be defined where LevelResultPage and InputHintDialog are complete types, because
    // destroying the two unique_ptr members needs their definitions.
    ~LevelResultScreen() override;

    /// What happens when the player has seen enough.
    void SetContinueAction(Callback action) { continueAction = std::move(action); }
    // Refers to the stored member, so the result is valid while the screen lives and reflects
    // whatever SetContinueAction stored last.
    const Callback& GetContinueAction() const { return continueAction; }
    void StopQueue();
    void OnTransitionDone() override;

private:
    static constexpr int kRowCount = 6;

    struct Row {
        Ref<GameObject> object;
        Ref<GameObject> valueGroup;
        LabelPair value;
    };

    void Configure() override;
    void OnBuilt() override;
    void OnShown() override;
    void OnHidden() override;

    void SlideRowsIn();
    void StartDecorations();
    void StopDecorations();
    void QueueCounting();
    void CountRow(int index, int value);
    void FillBars();
    void BringInStamp();
    void ShowContinue();

    std::array<Row, kRowCount> rows;
    std::vector<std::shared_ptr<FadeGroup>> pulses;
    ActionQueue queue;
    std::unique_ptr<LevelResultPage> page;
    std::unique_ptr<InputHintDialog> hints;
    Callback continueAction;
    int total = 0;
};
