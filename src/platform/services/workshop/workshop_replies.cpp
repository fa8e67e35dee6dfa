/*
 * Turns replies and item details into single log lines. DescribeReply visits the variant, takes
 * the number and kind from the held type and lets overload resolution pick the FieldsOf that lists
 * its fields. A type added to the variant therefore needs an overload here before this compiles.
 */
#include "platform/services/workshop/workshop_replies.h"

#include <fmt/core.h>

namespace {

// A named enum is replaced by its name and sent through the template again, so the separator is
// written in one place.
template <class Value>
std::string Field(const Value& value) {
    if constexpr (NamedEnum<Value>) {
        return Field(NameOf(value));
    } else {
        return fmt::format(" -- {}", value);
    }
}

// Joins the fields in argument order. At least one is needed, as a fold over + has no value for an
// empty pack.
template <class... Values>
std::string Fields(const Values&... values) {
    return (Field(values) + ...);
}

std::string FieldsOf(const replies::Subscribed& r) {
    return Fields(r.result, r.item);
}
std::string FieldsOf(const replies::Unsubscribed& r) {
    return Fields(r.result, r.item);
}
std::string FieldsOf(const replies::QueryCompleted& r) {
    return Fields(r.query, r.result, r.returned, r.totalMatching, r.cached);
}
// Keeps the line short with only the id and result of the item; DescribeDetails writes out the
// rest.
std::string FieldsOf(const replies::Details& r) {
    return Fields(r.details.id, r.details.result, r.cached);
}
std::string FieldsOf(const replies::Created& r) {
    return Fields(r.result, r.item, r.needsLegalAgreement);
}
std::string FieldsOf(const replies::Submitted& r) {
    return Fields(r.result, r.needsLegalAgreement);
}
std::string FieldsOf(const replies::Installed& r) {
    return Fields(r.app, r.item);
}
std::string FieldsOf(const replies::Downloaded& r) {
    return Fields(r.app, r.item, r.result);
}
std::string FieldsOf(const replies::FavouritesChanged& r) {
    return Fields(r.item, r.result, r.added);
}
std::string FieldsOf(const replies::VoteSet& r) {
    return Fields(r.item, r.result, r.votedUp);
}
std::string FieldsOf(const replies::VoteRead& r) {
    return Fields(r.item, r.result, r.votedUp, r.votedDown, r.skipped);
}

}  // namespace

std::string DescribeReply(const WorkshopReply& reply) {
    return std::visit(
        []<class Record>(const Record& record) {
            // Each field brings its own leading separator, so none is put after the kind: 1313,
            // Subscribed and the fields Ok and 601 give "1313 Subscribed -- Ok -- 601".
            return fmt::format("{} {}{}", Record::kId, Record::kKind, FieldsOf(record));
        },
        reply);
}

std::string DescribeDetails(const ItemDetails& d) {
    return Fields(d.id, d.result, d.fileType, d.creatorApp, d.consumerApp, d.title, d.description, d.owner,
                  d.timeCreated, d.timeUpdated, d.timeAddedToUserList, d.visibility, d.banned, d.accepted,
                  d.tagsTruncated, d.tags, d.file, d.previewFile, d.fileName, d.fileSize, d.previewFileSize, d.address,
                  d.votesUp, d.votesDown, d.score, d.childCount);
}
