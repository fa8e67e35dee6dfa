#pragma once

#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "session/objectives/chat_vote_option.h"

class ChatVotePanel;

enum class ChatVoteState { Idle = 0, Voting = 1, Resolving = 2, ShowingResult = 3 };

/// Lets the audience choose, round after round, which of three objectives advances next. Offline, chance votes once.
class ChatVoting : public Tracked {
public:
    static ChatVoting& Instance();

    /// At the start of a level, once the chat client has been told to connect.
    void Setup();
    /// After Setup, for a level that has no votes.
    void SetupSpecialLevel();
    void Stop();

    /// Takes a message that is trimmed and in lower case. Every one counts, whoever sent it.
    void CountVote(std::string_view text);

    ChatVoteState GetState() const { return state; }
    const std::vector<ChatVoteOption>& GetRoundOptions() const { return roundOptions; }

private:
    void StartRound();
    void DrawOptions();
    void Resolve();
    /// The row with most votes, the lowest among equals; nothing without a vote.
    void ShowPhase();
    static void Announce(std::string_view text);

    void RefillOptions();
    void BuildOptions();
    bool IsOptionUsed(const ChatVoteOption& option) const;

    bool IsChatReady() const;
    bool CheckReady();
    void ConnectionTick();
    void ReconnectTick();
    void VoteTimerTick();
    void ResultTimerTick();
    void RemoveTicks();

    Ref<ChatVotePanel> panel;
    std::vector<ChatVoteOption> roundOptions;
    std::vector<ChatVoteOption> candidates;
    /// Not offered again, in this level or a later one, until the candidates run short.
    std::vector<ChatVoteOption> wonOptions;
    ChatVoteState state = ChatVoteState::Idle;
    int totalVotes = 0;
    int voteFrames = 0;
    int resultFrames = 0;
    int phaseStartFrame = 0;
    int lastReconnectCheck = 0;
    bool active = false;
    bool roundStarted = false;
    bool offlineMode = false;
};
