#pragma once

#include <functional>
#include <span>

#include "platform/core/callback.h"
#include "platform/services/workshop/item_store.h"
#include "platform/services/workshop/workshop_replies.h"

/// A workshop for one user, kept in a folder. A call that gives a CallHandle is carried out in the next frame, and
/// answered through `replied`. Without a folder the service is unavailable, and every reply is NoConnection.
class WorkshopService final : public Tracked {
public:
    static constexpr AppId kOwnApp = 9009;
    static constexpr UserId kLocalUser = 1;

    explicit WorkshopService(const std::filesystem::path& folder);
    static WorkshopService& GetInstance();
    /// What QUIET_RECALL_WORKSHOP_DIR names; empty when that is unset.
    static std::filesystem::path ConfiguredFolder();

    bool IsAvailable() const { return available; }

    QueryHandle CreateQuery(ItemQuery request);
    /// Null for an unknown handle.
    ItemQuery* FindQuery(QueryHandle handle);
    CallHandle SendQuery(QueryHandle handle);
    std::span<const QueryResult> GetQueryResults(QueryHandle handle) const;
    bool ReleaseQuery(QueryHandle handle) { return queries.erase(handle) > 0; }
    /// A reply may be up to that old; the store is read afresh each time, which is never too old.
    CallHandle RequestDetails(ItemId id, int maxAgeSeconds);

    CallHandle CreateItem(AppId app, ItemFileType type);
    UpdateHandle StartUpdate(AppId app, ItemId id);
    /// Null for an unknown handle, and once the update has been submitted.
    ItemUpdate* FindUpdate(UpdateHandle handle);
    CallHandle SubmitUpdate(UpdateHandle handle, std::string changeNote);
    std::pair<UpdateStatus, Progress> GetUpdateProgress(UpdateHandle handle) const;
    /// Puts an item of the running app into the store under that id, at once, unless there is one.
    void Seed(ItemId id, const ItemUpdate& contents);

    CallHandle SetVote(ItemId id, bool up);
    CallHandle GetVote(ItemId id);
    CallHandle SetFavourite(ItemId id, bool favourite);
    /// An item that has content is then downloaded.
    CallHandle Subscribe(ItemId id);
    CallHandle Unsubscribe(ItemId id);
    /// False when it cannot even be tried. The outcome comes as notifications.
    bool Download(ItemId id);

    std::vector<ItemId> GetSubscribedItems() const;
    /// The bits of item_state.
    std::uint32_t GetItemState(ItemId id) const;
    std::optional<InstallInfo> GetInstallInfo(ItemId id) const;
    std::optional<Progress> GetDownloadInfo(ItemId id) const;

    /// The handle of a notification is kInvalidId.
    Event<CallHandle, const WorkshopReply&> replied;

private:
    struct Query {
        ItemQuery request;
        std::vector<QueryResult> results;
        int totalMatching = 0;
        std::optional<std::int64_t> answeredAt;
    };
    struct Update {
        AppId app;
        ItemId item;
        ItemUpdate changes;
        bool submitted = false;
    };
    using Job = std::function<WorkshopReply()>;

    CallHandle Call(Job job);
    void RunJobs();
    /// Turns whatever goes wrong into a warning and a result.
    ServiceResult Try(const std::function<void()>& work) const;
    ServiceResult Change(ItemId id, const std::function<void(StoredItem&)>& change) const;
    std::optional<StoredItem> Peek(ItemId id) const;
    void Answer(Query& query) const;
    void Commit(const Update& update, const std::string& changeNote) const;

    ItemStore store;
    bool available;
    std::uint64_t lastHandle = kInvalidId;
    std::map<QueryHandle, Query> queries;
    std::map<UpdateHandle, Update> updates;
    std::vector<std::pair<CallHandle, Job>> jobs;
};

/// Hears one kind of reply: the notifications of that kind or, once bound, the answer to the call it was last bound to.
template <class Record>
class ReplyListener final : public Tracked {
public:
    explicit ReplyListener(Delegate<void(const Record&)> handler) : handler(std::move(handler)) {
        WorkshopService::GetInstance().replied.Add({this, &ReplyListener::Hear});
    }

    void Bind(CallHandle call) { awaited = call; }

private:
    void Hear(CallHandle call, const WorkshopReply& reply) {
        if (const Record* record = std::get_if<Record>(&reply); record && call == awaited) handler(*record);
    }

    Delegate<void(const Record&)> handler;
    CallHandle awaited = kInvalidId;
};
