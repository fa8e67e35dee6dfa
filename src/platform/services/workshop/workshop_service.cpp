/*
 * Answers workshop calls from a local folder, through ItemStore. A call that has a reply only
 * queues a job and returns a handle; once a frame RunJobs runs the waiting jobs in order and
 * raises `replied` with that handle. Jobs do their work inside Try, which turns exceptions into
 * results, and changes to a record go through Change, which loads, alters and saves it. Calls,
 * queries and updates draw their handles from one counter. Item states, install details and
 * progress are read at once, without a job.
 */
#include "platform/services/workshop/workshop_service.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/unicode.h"

namespace {

constexpr int kPageSize = 50;
constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t Now() {
    constexpr int kMsPerSecond = 1000;
    return Time::WallClockMs() / kMsPerSecond;
}

bool MatchesTags(const StoredItem& item, const ItemQuery& query) {
    const auto hasTag = [&item](const std::string& tag) { return std::ranges::count(item.tags, tag) > 0; };
    const auto hasValue = [&item](const auto& tag) { return std::ranges::count(item.keyValueTags, tag) > 0; };
    // With no required tags, any_of would be false and reject every item, so the empty list goes
    // to all_of, which is true for it.
    const bool anyWillDo = query.matchAnyTag && !query.requiredTags.empty();
    return (anyWillDo ? std::ranges::any_of(query.requiredTags, hasTag)
                      : std::ranges::all_of(query.requiredTags, hasTag)) &&
           std::ranges::none_of(query.excludedTags, hasTag) &&
           std::ranges::all_of(query.requiredKeyValueTags, hasValue);
}

bool Matches(const StoredItem& item, const ItemQuery& query) {
    // The query holds a 32-bit account number, so only the low 32 bits of the owner are compared.
    if (query.publisherAccount && *query.publisherAccount != static_cast<std::uint32_t>(item.owner)) return false;
    if (query.consumerApp && *query.consumerApp != item.app) return false;
    if (!query.ids.empty() && std::ranges::count(query.ids, item.id) == 0) return false;
    // An item that names no language fits a query for any language.
    if (!query.language.empty() && !item.language.empty() && query.language != item.language) return false;
    // With 7 days the limit is 604800 seconds; an item updated exactly that long ago still counts.
    if (query.trendDays && Now() - item.updated > *query.trendDays * kSecondsPerDay) return false;
    // The line break keeps a search word from matching across the end of the title and the start
    // of the description. An empty search text is found at position 0 and so matches everything.
    const std::string words = unicode::ToLower(item.title + '\n' + item.description);
    return words.find(unicode::ToLower(query.searchText)) != std::string::npos && MatchesTags(item, query);
}

// The fields not named keep their defaults, so a new item is private and has revision 0, which
// means no content yet.
StoredItem NewItem(ItemId id, AppId app, ItemFileType type) {
    return {.id = id,
            .fileType = type,
            .app = app,
            .owner = WorkshopService::kLocalUser,
            .created = Now(),
            .updated = Now()};
}

}  // namespace

// Availability is decided by the folder as it was passed in. Making it absolute protects the store
// from later changes of the working directory.
WorkshopService::WorkshopService(const std::filesystem::path& folder)
    : store(folder.empty() ? folder : std::filesystem::absolute(folder)), available(!folder.empty()) {
    Engine::Current().EveryFrame(Phase::Services, {this, &WorkshopService::RunJobs});
}

WorkshopService& WorkshopService::GetInstance() {
    return Service<WorkshopService>();
}

// An unset variable gives an empty path, the value with which the constructor marks the service as
// unavailable.
std::filesystem::path WorkshopService::ConfiguredFolder() {
    const char* named = std::getenv("QUIET_RECALL_WORKSHOP_DIR");
    return named ? named : "";
}

CallHandle WorkshopService::Call(Job job) {
    jobs.emplace_back(++lastHandle, std::move(job));
    return lastHandle;
}

void WorkshopService::RunJobs() {
    // The jobs are taken out before the first one runs. Calls made by a job or a handler land in
    // the new list and run in the next frame, and the list being walked does not grow.
    for (const auto& [call, job] : std::exchange(jobs, {})) replied(call, job());
}

ServiceResult WorkshopService::Try(const std::function<void()>& work) const {
    try {
        // Thrown inside the try block so that it is logged and turned into a result like any other
        // refusal.
        if (!available) throw StoreError(ServiceResult::NoConnection, "the service is not available");
        work();
        return ServiceResult::Ok;
    } catch (const std::runtime_error& failure) {
        Log::Warning("Workshop: {}", failure.what());
        // A StoreError carries its own result. Other runtime errors, which include those of
        // std::filesystem, become IoFailure; exceptions of other families pass through.
        const auto* refusal = dynamic_cast<const StoreError*>(&failure);
        return refusal ? refusal->result : ServiceResult::IoFailure;
    }
}

// When `change` throws, the save is skipped and the stored record stays as it was.
ServiceResult WorkshopService::Change(ItemId id, const std::function<void(StoredItem&)>& change) const {
    return Try([&] {
        StoredItem item = store.Load(id);
        change(item);
        store.Save(item);
    });
}

std::optional<StoredItem> WorkshopService::Peek(ItemId id) const {
    std::optional<StoredItem> item;
    // Availability is tested outside Try, which would otherwise log a warning each time a caller
    // polls. A missing item is an ordinary empty answer.
    if (available) Try([&] { item = store.Has(id) ? std::optional(store.Load(id)) : std::nullopt; });
    return item;
}

QueryHandle WorkshopService::CreateQuery(ItemQuery request) {
    queries.emplace(++lastHandle, Query{std::move(request)});
    return lastHandle;
}

ItemQuery* WorkshopService::FindQuery(QueryHandle handle) {
    const auto found = queries.find(handle);
    return found == queries.end() ? nullptr : &found->second.request;
}

CallHandle WorkshopService::SendQuery(QueryHandle handle) {
    // Captures the handle and not the query, which is looked up when the job runs; if it is gone
    // by then, the reply says InvalidParameter.
    return Call([this, handle] {
        replies::QueryCompleted reply{.query = handle};
        reply.result = Try([&] {
            if (!queries.contains(handle)) throw StoreError(ServiceResult::InvalidParameter, "there is no such query");
            Query& query = queries.at(handle);
            // With 60 cache seconds and an answer from second 1000, a request at 1059 gets the old
            // results and one at 1060 a fresh answer.
            reply.cached = query.answeredAt && Now() - *query.answeredAt < query.request.cacheSeconds;
            if (!reply.cached) Answer(query);
            reply.returned = static_cast<int>(query.results.size());
            reply.totalMatching = query.totalMatching;
        });
        return reply;
    });
}

void WorkshopService::Answer(Query& query) const {
    const ItemQuery& request = query.request;
    std::vector<StoredItem> items = store.LoadAll();
    std::erase_if(items, [&](const StoredItem& item) {
        const bool hasFile =
            request.fileName.empty() || std::filesystem::exists(store.ContentFolder(item.id) / request.fileName);
        return !hasFile || !Matches(item, request);
    });
    // Sorts downwards. Unless the best voted are wanted the first key is 0 for all, so the newest
    // come first; the id settles ties, which keeps the order the same from page to page.
    std::ranges::sort(items, std::greater(), [&request](const StoredItem& item) {
        return std::tuple(request.order == QueryOrder::BestVoted ? item.vote : 0, item.created, item.id);
    });

    // Counted before paging, so a caller can work out how many pages there are.
    query.totalMatching = static_cast<int>(items.size());
    query.answeredAt = Now();
    query.results.clear();
    if (request.returnTotalOnly) return;
    // Pages count from 1, and lower numbers mean the first. Of 120 matches, page 3 starts at 100
    // and ends after 119; page 4 starts at 150, so the loop does not run.
    const int first = std::max(request.page - 1, 0) * kPageSize;
    for (int i = first; i < std::min(first + kPageSize, query.totalMatching); ++i) {
        query.results.push_back(store.Describe(items[i], request));
    }
}

// The span looks into the query's own list, so it holds only until the query is answered again or
// removed. An unknown handle gives an empty one.
std::span<const QueryResult> WorkshopService::GetQueryResults(QueryHandle handle) const {
    const auto found = queries.find(handle);
    return found == queries.end() ? std::span<const QueryResult>() : found->second.results;
}

CallHandle WorkshopService::RequestDetails(ItemId id, int /*maxAgeSeconds*/) {
    return Call([this, id] {
        ItemDetails details{.id = id};
        // Kept apart because a successful read replaces all of `details`, including its result.
        // After a failure `details` still has the requested id.
        const ServiceResult result =
            Try([&] { details = store.Describe(store.Load(id), {.returnLongDescription = true}).details; });
        details.result = result;
        return replies::Details{details};
    });
}

CallHandle WorkshopService::CreateItem(AppId app, ItemFileType type) {
    return Call([this, app, type] {
        replies::Created reply{};
        reply.result = Try([&] {
            const ItemId id = store.UnusedId();
            store.Save(NewItem(id, app, type));
            // Set only once the record is saved, so a failed creation does not report an id.
            reply.item = id;
        });
        return reply;
    });
}

// Takes any item; whether it exists and may be changed is checked by Commit.
UpdateHandle WorkshopService::StartUpdate(AppId app, ItemId id) {
    updates.emplace(++lastHandle, Update{app, id});
    return lastHandle;
}

ItemUpdate* WorkshopService::FindUpdate(UpdateHandle handle) {
    const auto found = updates.find(handle);
    // A submitted update is hidden from editing while it waits for its job, but stays in the map
    // so that its progress can be asked for.
    return found == updates.end() || found->second.submitted ? nullptr : &found->second.changes;
}

CallHandle WorkshopService::SubmitUpdate(UpdateHandle handle, std::string changeNote) {
    if (FindUpdate(handle)) updates.at(handle).submitted = true;
    return Call([this, handle, changeNote = std::move(changeNote)] {
        // Taken out before the commit, so the handle is used up whether or not that succeeds. A
        // second submission finds nothing and is refused.
        const auto update = updates.extract(handle);
        return replies::Submitted{Try([&] {
            if (!update) throw StoreError(ServiceResult::InvalidParameter, "there is no such update");
            Commit(update.mapped(), changeNote);
        })};
    });
}

void WorkshopService::Commit(const Update& update, const std::string& changeNote) const {
    StoredItem item = store.Load(update.item);
    // Checked before Apply, so that no files are copied into an item that is not this app's and
    // user's.
    if (item.app != update.app || item.owner != kLocalUser) {
        throw StoreError(ServiceResult::InvalidParameter, fmt::format("item {} is another app's or user's", item.id));
    }
    store.Apply(update.changes, item);
    item.changeNote = changeNote;
    item.updated = Now();
    store.Save(item);
}

std::pair<UpdateStatus, Progress> WorkshopService::GetUpdateProgress(UpdateHandle handle) const {
    const auto found = updates.find(handle);
    if (found == updates.end()) return {UpdateStatus::Invalid, {}};
    const Update& update = found->second;
    // An update is copied in one go, so none of it is ever seen half done.
    Progress progress;
    // Measures the folder the content comes from; an update without new content leaves the total
    // as it is.
    if (available && update.changes.contentFolder)
        Try([&] { progress.bytesTotal = ItemStore::SizeOf(*update.changes.contentFolder); });
    return {update.submitted ? UpdateStatus::Committing : UpdateStatus::Open, progress};
}

// Works at once instead of through a job. An item that is already there is left alone, so the
// user's vote, subscription and favourite survive another seeding.
void WorkshopService::Seed(ItemId id, const ItemUpdate& contents) {
    Try([&] {
        if (store.Has(id)) return;
        StoredItem item = NewItem(id, kOwnApp, ItemFileType::Community);
        store.Apply(contents, item);
        store.Save(item);
    });
}

CallHandle WorkshopService::SetVote(ItemId id, bool up) {
    return Call([this, id, up] {
        return replies::VoteSet{id, Change(id, [up](StoredItem& item) { item.vote = up ? 1 : -1; }), up};
    });
}

CallHandle WorkshopService::GetVote(ItemId id) {
    return Call([this, id] {
        int vote = 0;
        const ServiceResult result = Try([&] { vote = store.Load(id).vote; });
        // A failed read leaves the vote at 0, which sets neither flag.
        return replies::VoteRead{.item = id, .result = result, .votedUp = vote > 0, .votedDown = vote < 0};
    });
}

CallHandle WorkshopService::SetFavourite(ItemId id, bool favourite) {
    return Call([this, id, favourite] {
        return replies::FavouritesChanged{id, Change(id, [favourite](StoredItem& item) { item.favourite = favourite; }),
                                          favourite};
    });
}

CallHandle WorkshopService::Subscribe(ItemId id) {
    return Call([this, id] {
        const auto subscribe = [this](StoredItem& item) {
            item.subscribed = true;
            item.subscribedAt = Now();
            // Only queues the download, which loads and saves the record itself. By the time it
            // runs, in the next frame, the change made here has been saved and cannot overwrite
            // the installed revision.
            if (item.revision > 0) Download(item.id);
        };
        return replies::Subscribed{Change(id, subscribe), id};
    });
}

CallHandle WorkshopService::Unsubscribe(ItemId id) {
    return Call([this, id] {
        const auto unsubscribe = [this](StoredItem& item) {
            item.subscribed = false;
            item.subscribedAt = 0;
            // If this throws, the record is not saved and the item stays subscribed.
            store.Uninstall(item);
        };
        return replies::Unsubscribed{Change(id, unsubscribe), id};
    });
}

bool WorkshopService::Download(ItemId id) {
    // The invalid handle marks the replies as notifications that belong to no call.
    jobs.emplace_back(kInvalidId, [this, id] {
        AppId app = kOwnApp;
        const ServiceResult result = Change(id, [&](StoredItem& item) {
            app = item.app;
            store.Install(item);
        });
        // Raised from inside the job, so it arrives before Downloaded, which RunJobs raises when
        // the job returns.
        if (result == ServiceResult::Ok) replied(kInvalidId, replies::Installed{app, id});
        return replies::Downloaded{app, id, result};
    });
    // Tells only whether the service is there. The job is queued either way, and Downloaded brings
    // the outcome.
    return available;
}

std::vector<ItemId> WorkshopService::GetSubscribedItems() const {
    std::vector<ItemId> ids;
    if (!available) return ids;
    for (const StoredItem& item : store.LoadAll()) {
        if (item.subscribed) ids.push_back(item.id);
    }
    return ids;
}

std::uint32_t WorkshopService::GetItemState(ItemId id) const {
    const std::optional<StoredItem> item = Peek(id);
    if (!item) return 0;
    const bool installed = item->installedRevision > 0;
    // Content at revision 3 with revision 2 installed needs an update. A subscribed item without
    // content has 0 for both and does not.
    const bool stale = (installed || item->subscribed) && item->installedRevision != item->revision;
    return (item->subscribed ? item_state::kSubscribed : 0) | (installed ? item_state::kInstalled : 0) |
           (stale ? item_state::kNeedsUpdate : 0);
}

std::optional<InstallInfo> WorkshopService::GetInstallInfo(ItemId id) const {
    const std::optional<StoredItem> item = Peek(id);
    if (!item || item->installedRevision == 0) return std::nullopt;
    // The time is that of the item's last update, not of its installation.
    InstallInfo info{.folder = store.InstallFolder(id), .timeStamp = item->updated};
    Try([&] { info.sizeOnDisk = ItemStore::SizeOf(info.folder); });
    return info;
}

std::optional<Progress> WorkshopService::GetDownloadInfo(ItemId id) const {
    const std::optional<StoredItem> item = Peek(id);
    if (!item || (!item->subscribed && item->installedRevision == 0)) return std::nullopt;
    Progress progress;
    Try([&] { progress.bytesTotal = ItemStore::SizeOf(store.ContentFolder(id)); });
    // An installation is either current or not, so the bytes done are the whole size when the
    // revisions agree and are otherwise left untouched.
    if (item->installedRevision == item->revision) progress.bytesDone = progress.bytesTotal;
    return progress;
}
