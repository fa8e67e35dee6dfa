/*
 * Holds one voting option with its texts, label and vote count, and finds an option by its id in a
 * list of those offered.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

/// One objective as it is offered to the audience.
class ChatVoteOption {
public:
    ChatVoteOption(int id, std::string text, std::string key, std::string subKey)
        : id(id), text(std::move(text)), key(std::move(key)), subKey(std::move(subKey)) {}

    // Returns a copy of the first match, so votes added to the result do not reach the list. An id
    // that was not offered gives an empty optional.
    static std::optional<ChatVoteOption> FromId(const std::vector<ChatVoteOption>& offered, int id) {
        const auto found = std::ranges::find(offered, id, &ChatVoteOption::id);
        return found == offered.end() ? std::nullopt : std::optional(*found);
    }

    int GetId() const { return id; }
    const std::string& GetText() const { return text; }
    const std::string& GetKey() const { return key; }
    const std::string& GetSubKey() const { return subKey; }
    const std::string& GetVoteLabel() const { return voteLabel; }
    int GetVotes() const { return votes; }

    void SetVoteLabel(std::string label) { voteLabel = std::move(label); }
    void AddVote() { ++votes; }

private:
    int id;
    std::string text;
    std::string key;
    std::string subKey;
    std::string voteLabel;
    int votes = 0;
};
