/*
 * Draws the vote from figures handed in by its caller and keeps no tally itself. Init finds the
 * child objects once and fills the rows, and the other methods then switch those objects on and
 * off or write to their labels. One of three state objects is active at a time, while rows, title
 * and bar are controlled apart from them. Calls that touch the states or the bar need Init to have
 * run.
 */
#include "ui/hud/chat_vote_panel.h"

#include <fmt/core.h>

#include "platform/assets/settings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"

namespace {

const TextKey kNoVoteTitle{"chat.vote.waiting"};
const TextKey kDisabledTitle{"chat.vote.disabled"};

constexpr Rect kFullBar{0, 0, 1, 1};
constexpr Rect kEmptyBar{0, 0, 0, 1};

}  // namespace

void ChatVotePanel::Declare(Settings& settings) {
    settings.Require("height", height);
}

void ChatVotePanel::Init() {
    // A second call would look everything up again and return the panel to its voting state.
    if (bound) return;
    GameObject& root = Object();
    votingState = root.FindChild("Voting");
    resultState = root.FindChild("Result");
    idleState = root.FindChild("Idle");
    // Needs the three state objects found above, as ShowState uses all of them.
    ShowVotingState();
    bar = root.FindChild("Bar")->GetComponent<Sprite>();
    title = TextLabel(root.FindPath("Title/Text"));
    for (int option = 0; option < kOptionCount; ++option) {
        // The children are numbered like the options: Option0, Share0 and Winner0 make up the
        // first row.
        const auto part = [&](std::string_view prefix) { return root.FindChild(fmt::format("{}{}", prefix, option)); };
        rows[option] = {part("Option"), part("Share"), part("Winner"), LabelPair(part("Option")),
                        LabelPair(part("Share"))};
        rows[option].option->SetActive(true);
    }
    HideWinners();
    bound = true;
}

void ChatVotePanel::Destroy() {
    if (std::exchange(bound, false)) Object().Destroy();
}

void ChatVotePanel::Dock(VerticalAnchor edge, int margin) {
    const Ref<ScreenAnchor> anchor = Object().GetComponent<ScreenAnchor>();
    anchor->verticalMode = edge;
    // At the bottom the panel's own height is added, because it hangs down from its position: with
    // a height of 200 and a margin of 10 the offset is 210.
    anchor->offsetY = edge == VerticalAnchor::Top ? -margin : margin + height;
    anchor->Apply();
}

void ChatVotePanel::ShowState(const Ref<GameObject>& shown) {
    for (const Ref<GameObject>& state : {votingState, resultState, idleState}) state->SetActive(state == shown);
}

void ChatVotePanel::ShowNoVote() {
    ShowNoVoteState();
    SetTitle(kNoVoteTitle);
}

void ChatVotePanel::ShowDisabled() {
    if (!bound) return;
    ShowNoVoteState();
    SetTitle(kDisabledTitle);
    for (const Row& row : rows) {
        // ShowOption and SetOptionShare switch their parts on again when a vote returns.
        for (const Ref<GameObject>& part : {row.option, row.share, row.winner}) part->SetActive(false);
    }
}

void ChatVotePanel::ShowOption(int option, std::string_view key, std::string_view word) {
    Row& row = rows.at(option);
    // An unbound label means that Init has not filled the row yet. A number outside the three
    // options throws in at().
    if (!row.optionText.text.IsBound()) return;
    row.option->SetActive(true);
    row.optionText.SetText(fmt::format("{} {}", Caption(key), word));
}

void ChatVotePanel::SetOptionShare(int option, int votes, int total) {
    Row& row = rows.at(option);
    if (!row.shareText.text.IsBound()) return;
    // Cut down to a whole number, so 1 of 3 votes gives 33% and three equal shares add up to 99.
    // With no votes at all the share is 0, which avoids a division by zero.
    const int percent = total > 0 ? static_cast<int>(static_cast<float>(votes) * 100 / static_cast<float>(total)) : 0;
    row.share->SetActive(true);
    row.shareText.SetText(fmt::format("{}%", percent));
}

void ChatVotePanel::ShowWinner(int option) {
    Log::Info("Vote panel: the winner is option {}", option);
    if (option >= 0 && option < kOptionCount) rows[option].winner->SetActive(true);
}

void ChatVotePanel::HideWinners() {
    for (const Row& row : rows) row.winner->SetActive(false);
}

void ChatVotePanel::CycleOption() {
    // Advances before showing: the first call shows option 1, then come 2, 0 and 1 again.
    cycleIndex = (cycleIndex + 1) % kOptionCount;
    for (int option = 0; option < kOptionCount; ++option) {
        rows[option].option->SetActive(option == cycleIndex);
        rows[option].winner->SetActive(option == cycleIndex);
    }
}

void ChatVotePanel::ResetBar() {
    bar->SetClipRect(kFullBar);
}

void ChatVotePanel::StartCountdown(int frames) {
    Log::Info("Vote panel: counting down {} frames", frames);
    // The tween starts from the bar's current clip, so the bar has to be full first.
    ResetBar();
    const int seconds = frames / Time::kFramesPerSecond;
    Tween::To(Tweened::Of(bar, &Sprite::ClipRect, &Sprite::SetClipRect), kEmptyBar, static_cast<float>(seconds))
        .With(Ease::Linear);
}
