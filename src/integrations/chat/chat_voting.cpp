/*
 * Runs the audience vote as a cycle of states driven by scheduler ticks. StartRound draws the
 * options and starts the vote timer, Resolve picks the winner and advances its objective, and the
 * result timer leads back to StartRound. Meanwhile two further ticks watch the chat: one
 * reconnects it, the other starts or resumes a round once it is ready. Votes come in through
 * CountVote, which changes nothing outside the Voting state. The object is a service that outlives
 * a level, so Setup must reset what the last level left behind.
 */
#include "integrations/chat/chat_voting.h"

#include <fmt/core.h>

#include <optional>

#include "foundation/game_settings.h"
#include "foundation/scheduler.h"
#include "foundation/screen_anchor.h"
#include "integrations/chat/chat_client.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/service.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "session/level_session.h"
#include "session/objectives/objective.h"
#include "session/objectives/objective_manager.h"
#include "ui/hud/chat_vote_panel.h"

namespace {

constexpr std::string_view kPanelName = "Votes";
constexpr int kTopMargin = 30;
constexpr int kBottomMargin = 10;

constexpr float kConnectionTickSeconds = 0.5F;
constexpr float kTimerTickSeconds = 0.2F;
constexpr int kReconnectFrames = 300;

constexpr std::string_view kInstructions = "type #1, #2 or #3 to vote";
constexpr std::string_view kWinnerPrefix = "the audience has chosen: ";

/// What the audience types for an option; `number` counts from 1.
std::string VoteLabel(int number) {
    return fmt::format("#{}", number);
}

}  // namespace

ChatVoting& ChatVoting::Instance() {
    return Service<ChatVoting>();
}

void ChatVoting::Setup() {
    const GameSettings& settings = GameSettings::GetInstance();
    Log::Info("Chat voting: setting up, active {}", active);
    panel = LevelSession::GetHudRoot()->FindChild(kPanelName)->GetComponent<ChatVotePanel>();
    if (settings.GetChatOption4()) {
        panel->Dock(VerticalAnchor::Top, kTopMargin);
    } else {
        panel->Dock(VerticalAnchor::Bottom, kBottomMargin);
    }
    offlineMode = settings.GetChatOption2();
    Log::Info("Chat voting: offline {}", offlineMode);
    if (!settings.GetChatEnabled() && !offlineMode) {
        panel->Object().SetActive(false);
        return;
    }

    // The settings are multiplied by frames per second, so a value of 60 lasts 60 seconds at the
    // nominal frame rate.
    voteFrames = settings.GetMinutes1() * Time::kFramesPerSecond;
    resultFrames = settings.GetMinutes2() * Time::kFramesPerSecond;
    panel->Init();
    panel->Object().SetActive(true);
    active = true;
    // A Voting or ShowingResult state left from an earlier level would make StartRound resume that
    // round instead of drawing a new one.
    state = ChatVoteState::Idle;
    StartRound();
    Announce(ChatVotePanel::kVotingTitle);
    Announce(kInstructions);
    // An offline vote has no connection to watch.
    if (offlineMode) return;
    Scheduler::AddTick({this, &ChatVoting::ConnectionTick}, kConnectionTickSeconds);
    Scheduler::AddTick({this, &ChatVoting::ReconnectTick}, kConnectionTickSeconds);
}

void ChatVoting::SetupSpecialLevel() {
    if (!active) return;
    RemoveTicks();
    if (panel) panel->ShowDisabled();
}

// Clears the reference before destroying the panel, so a repeated call does nothing to it.
// CountVote may still run afterwards and checks for that.
void ChatVoting::Stop() {
    if (panel) std::exchange(panel, nullptr)->Destroy();
    RemoveTicks();
}

void ChatVoting::RemoveTicks() {
    for (const auto tick : {&ChatVoting::ConnectionTick, &ChatVoting::ReconnectTick, &ChatVoting::VoteTimerTick,
                            &ChatVoting::ResultTimerTick}) {
        Scheduler::RemoveTick({this, tick});
    }
}

// Starts a new round, or only redraws the running one. ConnectionTick also calls it shortly after
// Setup, when the round may be under way already.
void ChatVoting::StartRound() {
    Log::Info("Chat voting: starting a round, active {}", active);
    // Without a chat both phase timers go, and the round waits until ConnectionTick finds the chat
    // ready.
    if (!CheckReady()) {
        Scheduler::RemoveTick({this, &ChatVoting::ResultTimerTick});
        Scheduler::RemoveTick({this, &ChatVoting::VoteTimerTick});
        return;
    }
    // The chat has come back in mid-round, and the panel still says that it is away.
    if (state == ChatVoteState::Voting || state == ChatVoteState::ShowingResult) return ShowPhase();

    roundOptions.clear();
    RefillOptions();
    state = ChatVoteState::Voting;
    ShowPhase();
    totalVotes = 0;
    // Still too few, even after RefillOptions has put the used objectives back, so voting ends
    // here.
    if (std::ssize(candidates) < ChatVotePanel::kOptionCount) return Stop();

    phaseStartFrame = Time::FrameCount();
    Scheduler::RemoveTick({this, &ChatVoting::ResultTimerTick});
    Scheduler::AddTick({this, &ChatVoting::VoteTimerTick}, kTimerTickSeconds);
    panel->HideWinners();
    panel->ResetBar();
    panel->StartCountdown(voteFrames);
    DrawOptions();
    if (offlineMode) {
        const int chosen = Random::Range(1, ChatVotePanel::kOptionCount);
        Log::Info("Chat voting: the offline vote is {}", chosen);
        // Takes the same path as a typed vote, so it needs the Voting state and the drawn options
        // first.
        CountVote(VoteLabel(chosen));
    }
    Log::Info("Chat voting: {} options: {} {} {}", roundOptions.size(), roundOptions[0].GetText(),
              roundOptions[1].GetText(), roundOptions[2].GetText());
}

// Fills the rows by drawing without replacement: an option leaves the candidates as it is drawn,
// so it cannot fill two rows.
void ChatVoting::DrawOptions() {
    for (int row = 0; row < ChatVotePanel::kOptionCount; ++row) {
        const auto drawn = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        // The reference holds only until the next emplace_back, which may move the elements.
        ChatVoteOption& option = roundOptions.emplace_back(std::move(*drawn));
        candidates.erase(drawn);
        option.SetVoteLabel(VoteLabel(row + 1));
        panel->ShowOption(row, option.GetText(), option.GetVoteLabel());
        panel->SetOptionShare(row, 0, 0);
    }
}

void ChatVoting::CountVote(std::string_view text) {
    if (state != ChatVoteState::Voting) return;
    for (ChatVoteOption& option : roundOptions) {
        // The whole message must match the label or the option's text: "#2" counts, "#2 please"
        // does not.
        if (text != option.GetVoteLabel() && text != option.GetText()) continue;
        option.AddVote();
        ++totalVotes;
    }
    // One vote changes the total, so the other rows need their shares redrawn too. Votes of 2, 1
    // and 0 are shown against a total of 3.
    for (int row = 0; panel && row < std::ssize(roundOptions); ++row) {
        panel->SetOptionShare(row, roundOptions[row].GetVotes(), totalVotes);
    }
}

void ChatVoting::Resolve() {
    Log::Info("Chat voting: counting the votes");
    Scheduler::RemoveTick({this, &ChatVoting::VoteTimerTick});
    // Closes the vote, and also lets StartRound below begin afresh instead of resuming.
    state = ChatVoteState::Resolving;
    // Only more votes take the lead: a tie goes to the earlier row, and a round without votes has no winner.
    std::optional<int> row;
    int best = 0;
    for (int option = 0; option < std::ssize(roundOptions); ++option) {
        const int votes = roundOptions[option].GetVotes();
        Log::Info("Chat voting: option {} has {} votes", option, votes);
        if (votes <= best) continue;
        row = option;
        best = votes;
        Log::Info("Chat voting: option {} leads with {}", option, best);
    }
    if (!row) return StartRound();

    // Kept as a copy, because the next round clears roundOptions.
    const ChatVoteOption& winner = wonOptions.emplace_back(roundOptions[*row]);
    ObjectiveManager::Instance().Progress(winner.GetKey(), winner.GetSubKey(), 1);
    state = ChatVoteState::ShowingResult;
    panel->StartCountdown(resultFrames);
    Log::Info("Chat voting: option {} wins", *row);
    panel->ShowWinner(*row);
    ShowPhase();
    Announce(fmt::format("{}{}", kWinnerPrefix, winner.GetText()));
    // The result phase is timed from here with the same field that timed the vote.
    phaseStartFrame = Time::FrameCount();
    Scheduler::AddTick({this, &ChatVoting::ResultTimerTick}, kTimerTickSeconds);
}

void ChatVoting::ShowPhase() {
    if (state == ChatVoteState::Voting) {
        panel->ShowVotingState();
        panel->SetTitle(ChatVotePanel::kVotingTitle);
    } else {
        panel->ShowResultState();
        panel->SetTitle(ChatVotePanel::kResultTitle);
    }
}

void ChatVoting::Announce(std::string_view text) {
    // The client queues the text, so an announcement made before the chat is joined goes out
    // later.
    if (GameSettings::GetInstance().GetChatOption3()) LevelSession::GetChatClient()->SendMessage(text);
}

// Two candidates cannot fill three rows, so the past winners and the used marks are then forgotten
// and the list is built again.
void ChatVoting::RefillOptions() {
    Log::Info("Chat voting: gathering the options");
    BuildOptions();
    if (std::ssize(candidates) >= ChatVotePanel::kOptionCount) return;
    wonOptions.clear();
    ObjectiveManager::Instance().ClearUsed();
    BuildOptions();
}

void ChatVoting::BuildOptions() {
    candidates.clear();
    for (const auto& objective : ObjectiveManager::Instance().GetUnused()) {
        // Numbered by what was kept: if the second of three objectives has already won, the third
        // gets id 2.
        const int id = static_cast<int>(candidates.size()) + 1;
        ChatVoteOption option(id, objective->GetText(), objective->GetKey(), objective->GetSubKey());
        if (!IsOptionUsed(option)) candidates.push_back(std::move(option));
    }
}

bool ChatVoting::IsOptionUsed(const ChatVoteOption& option) const {
    return std::ranges::any_of(wonOptions, [&](const ChatVoteOption& won) {
        // The id is left out, since it changes from one build to the next.
        return won.GetText() == option.GetText() && won.GetKey() == option.GetKey() &&
               won.GetSubKey() == option.GetSubKey();
    });
}

bool ChatVoting::IsChatReady() const {
    return offlineMode || ChatClient::IsConnected();
}

// More than a query: when the chat is away it updates the panel and clears roundStarted, which
// lets ConnectionTick call StartRound again.
bool ChatVoting::CheckReady() {
    if (IsChatReady()) return true;
    if (panel) panel->ShowNoVote();
    roundStarted = false;
    return false;
}

void ChatVoting::ConnectionTick() {
    // The flag is set only when the chat is ready, because the first test ends the condition
    // otherwise.
    if (!IsChatReady() || std::exchange(roundStarted, true)) return;
    Log::Info("Chat voting: the chat is ready");
    StartRound();
}

void ChatVoting::ReconnectTick() {
    // Connect ends any attempt in progress, so an attempt gets at least 300 frames: after a check
    // at frame 1000 the next comes at 1300 or later.
    if (Time::FrameCount() - lastReconnectCheck < kReconnectFrames) return;
    lastReconnectCheck = Time::FrameCount();
    if (!CheckReady()) LevelSession::GetChatClient()->Connect();
}

void ChatVoting::VoteTimerTick() {
    // Starting at frame 1000 with 1800 frames to vote, the first tick at or after frame 2800
    // resolves. The count runs on while the chat is away.
    if (Time::FrameCount() - phaseStartFrame >= voteFrames) Resolve();
}

void ChatVoting::ResultTimerTick() {
    if (Time::FrameCount() - phaseStartFrame < resultFrames) return;
    // Leaves ShowingResult first, or StartRound would only redraw the result.
    state = ChatVoteState::Idle;
    StartRound();
}
