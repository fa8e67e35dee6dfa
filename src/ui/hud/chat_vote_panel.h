#pragma once

#include <array>

#include "foundation/screen_anchor.h"
#include "platform/assets/content_name.h"
#include "ui/widgets/label_pair.h"

class Sprite;

/// The HUD's panel for the audience's vote: three options with their shares, the winner, and the time that is left.
/// ChatVoting hands it every figure. Options count from 0.
class ChatVotePanel final : public Component {
public:
    static constexpr int kOptionCount = 3;
    /// A phrase, because the chat is sent the key itself.
    static inline const TextKey kVotingTitle{"audience vote"};
    static inline const TextKey kResultTitle{"chat.vote.result"};

    void Init();
    /// Removes the panel's whole object, once it is bound.
    void Destroy();
    /// Keeps that far from the top or the bottom of the screen.
    void Dock(VerticalAnchor edge, int margin);

    void SetTitle(std::string_view key) { title.SetText(Caption(key)); }
    void ShowVotingState() { ShowState(votingState); }
    void ShowResultState() { ShowState(resultState); }
    void ShowNoVoteState() { ShowState(idleState); }
    void ShowNoVote();
    void ShowDisabled();

    /// `word` is what the audience types for it.
    void ShowOption(int option, std::string_view key, std::string_view word);
    void SetOptionShare(int option, int votes, int total);
    /// Any other number than an option's shows nothing.
    void ShowWinner(int option);
    void HideWinners();
    /// Shows the next option alone, as the winner.
    void CycleOption();

    void ResetBar();
    /// Empties the bar in that many frames, rounded down to whole seconds.
    void StartCountdown(int frames);

    void Declare(Settings& settings) override;

private:
    struct Row {
        Ref<GameObject> option, share, winner;
        LabelPair optionText, shareText;
    };

    void ShowState(const Ref<GameObject>& shown);

    /// The panel hangs from its position.
    int height = 0;

    Ref<GameObject> votingState, resultState, idleState;
    TextLabel title;
    std::array<Row, kOptionCount> rows;
    Ref<Sprite> bar;
    int cycleIndex = 0;
    bool bound = false;
};
