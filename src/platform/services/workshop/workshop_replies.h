/*
 * Gives every answer of the workshop its own plain struct and joins them in one variant, so that a
 * single event can carry them all and a receiver can tell them apart by type. The number and kind
 * are static, so they belong to the type and not to each reply. The service fills several of these
 * by position, so the order of their fields matters to it.
 */
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/services/workshop/workshop_types.h"

/// Each reply has the number and the kind by which logs know it.
namespace replies {

struct Subscribed {
    static constexpr int kId = 1313;
    static constexpr std::string_view kKind = "Subscribed";
    ServiceResult result;
    ItemId item;
};

struct Unsubscribed {
    static constexpr int kId = 1315;
    static constexpr std::string_view kKind = "Unsubscribed";
    ServiceResult result;
    ItemId item;
};

struct QueryCompleted {
    static constexpr int kId = 3401;
    static constexpr std::string_view kKind = "QueryCompleted";
    // The handle as it was sent, also when no such query exists.
    QueryHandle query;
    ServiceResult result;
    // The results on the requested page, whereas `totalMatching` counts the matches on all pages.
    // Both stay 0 on failure.
    int returned = 0;
    int totalMatching = 0;
    // True when an earlier answer was still young enough to be used again.
    bool cached = false;
};

struct Details {
    static constexpr int kId = 3402;
    static constexpr std::string_view kKind = "Details";
    ItemDetails details;
    bool cached = false;
};

struct Created {
    static constexpr int kId = 3403;
    static constexpr std::string_view kKind = "Created";
    ServiceResult result;
    // Stays invalid when the item could not be created.
    ItemId item = kInvalidId;
    bool needsLegalAgreement = false;
};

struct Submitted {
    // Names no item, so a receiver has to match it to its update by the call handle.
    static constexpr int kId = 3404;
    static constexpr std::string_view kKind = "Submitted";
    ServiceResult result;
    bool needsLegalAgreement = false;
};

/// A notification: it answers no call.
struct Installed {
    static constexpr int kId = 3405;
    static constexpr std::string_view kKind = "Installed";
    // Sent only after a successful installation, just before the Downloaded for the same item.
    AppId app;
    ItemId item;
};

/// A notification too.
struct Downloaded {
    static constexpr int kId = 3406;
    static constexpr std::string_view kKind = "Downloaded";
    // The service's own app when the item's record could not be loaded.
    AppId app;
    ItemId item;
    ServiceResult result;
};

struct FavouritesChanged {
    static constexpr int kId = 3407;
    static constexpr std::string_view kKind = "FavouritesChanged";
    ItemId item;
    ServiceResult result;
    // Repeats what was asked for, even on failure, so `result` has to be looked at first.
    bool added;
};

struct VoteSet {
    static constexpr int kId = 3408;
    static constexpr std::string_view kKind = "VoteSet";
    ItemId item;
    ServiceResult result;
    // The requested vote, which was stored only if `result` is Ok.
    bool votedUp;
};

struct VoteRead {
    static constexpr int kId = 3409;
    static constexpr std::string_view kKind = "VoteRead";
    ItemId item;
    ServiceResult result;
    // Neither this nor `votedDown` is set when there is no vote or the read failed.
    bool votedUp = false;
    bool votedDown = false;
    bool skipped = false;
};

}  // namespace replies

using WorkshopReply =
    std::variant<replies::Subscribed, replies::Unsubscribed, replies::QueryCompleted, replies::Details,
                 replies::Created, replies::Submitted, replies::Installed, replies::Downloaded,
                 replies::FavouritesChanged, replies::VoteSet, replies::VoteRead>;

/// Starts the log line of a reply whose handler has no prefix of its own.
inline constexpr std::string_view kReplyPrefix = "Workshop reply ";

/// "3408 VoteSet -- 601 -- Ok -- true"
std::string DescribeReply(const WorkshopReply& reply);
/// Every field in order, each after the separator.
std::string DescribeDetails(const ItemDetails& details);
