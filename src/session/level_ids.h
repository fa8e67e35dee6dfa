#pragma once

/// The ids of the levels that the game treats differently. Ids count the levels in story order.
namespace level_ids {

constexpr int kTutorial = 0;
constexpr int kFirst = 1;
constexpr int kCloseUp = 7;
constexpr int kFinale = 12;
constexpr int kEpilogue = 13;
constexpr int kFirstReturnVisit = 14;
constexpr int kLast = 20;
constexpr int kFirstCommunity = 600;

}  // namespace level_ids

/// The groups of levels that LevelSession::IsLevelOfKind tells apart. Regular levels are all but the tutorial, the
/// close-up and the epilogue: only they count for achievements and offer votes.
enum class LevelKind { Any = 0, Epilogue = 1, CloseUp = 2, Regular = 3, Voting = 4, RegularBuiltIn = 5, Tutorial = 6 };
