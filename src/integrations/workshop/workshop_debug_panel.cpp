/*
 * Works the workshop service by hand through three remembered handles: the create buttons and some
 * replies set them, and most other buttons act on whichever one is current. A query is created,
 * given its options, sent, read and released; an update is started for an item, filled and
 * submitted. Calls that answer later leave their handle in a set, and the reply handler uses that
 * set to tell the panel's own replies from those to other callers. Buttons act while they are
 * being drawn, so there is no queue between a click and its call.
 */
#include "integrations/workshop/workshop_debug_panel.h"

#include <fmt/ranges.h>

#include <array>

#include "integrations/workshop/sample_level.h"
#include "integrations/workshop/workshop_publisher.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/core/unicode.h"
#include "platform/services/files.h"

namespace {

// The top row is left to the notice of the statistics.
constexpr Rect kButtonArea{0, 24, 300, 696};
// Starts at 1160 and is 120 wide, so it ends at 1280, well clear of the button area, which ends at
// 300.
constexpr Rect kHandleArea{1160, 0, 120, 720};
// As many letters as a row of the button area holds at full size.
constexpr std::size_t kRowColumns = 37;

/// Not the running app, so that what the panel creates stays out of the game's own queries.
constexpr AppId kScratchApp = 480;
// Serves both the cached query option and the details request, and both log it as "5 s".
constexpr int kCacheSeconds = 5;
constexpr int kTrendDays = 7;
// The seeded test item bears this tag and this key-value pair, so the query options that filter by
// them have something to find or to leave out.
constexpr const char* kTag = "canteen";
constexpr const char* kKey = "shift";
constexpr const char* kValue = "night";
// Occurs in the description of the seeded test item.
constexpr const char* kSearchText = "door";
constexpr const char* kScratchTitle = "Scratch item";
constexpr const char* kScratchDescription = "Made with the debug panel.";
constexpr const char* kScratchMetadata = "scratch";
constexpr std::array<const char*, 4> kScratchTags{kTag, "small", "quiet", "test"};

WorkshopService& Workshop() {
    return WorkshopService::GetInstance();
}

/// The end of a path that is too long for a row, from a separator where one is near: the item's own folder.
std::string FolderRow(std::string_view folder) {
    // The caption takes 8 of the 37 columns and leaves 29 for the path. A path of 29 letters or
    // fewer is shown whole.
    constexpr std::string_view kCaption = "Folder: ", kCut = "...";
    const std::size_t room = kRowColumns - kCaption.size();
    const std::size_t length = unicode::Length(folder);
    if (length <= room) return fmt::format("{}{}", kCaption, folder);
    std::string_view tail = folder;
    // Lengths are counted in letters but remove_prefix takes bytes, hence the size of the prefix.
    // With 40 letters, 40 - (29 - 3) = 14 are dropped, and the last 26 fit behind the three dots.
    tail.remove_prefix(unicode::Prefix(folder, length - (room - kCut.size())).size());
    // Cuts on to the first separator left in the tail, so that the row does not begin in the
    // middle of a folder's name. Without a separator the tail stays as it is.
    if (const std::size_t separator = tail.find('/'); separator != std::string_view::npos)
        tail.remove_prefix(separator);
    return fmt::format("{}{}{}", kCaption, kCut, tail);
}

// Seeding and the content and preview buttons all build their paths from this one, so the scratch
// item is filled from the same files as the test item.
std::string SampleFolder() {
    return std::filesystem::absolute(Service<Files>().DataPath("workshop_sample"));
}

// The level is written first, because the seeded item points into its folder. If writing fails,
// the function returns before Seed and the store is left without the test item. Errors of the file
// system library are caught too, as they derive from runtime_error.
void SeedTestItem() {
    try {
        WriteSampleLevel(SampleFolder());
    } catch (const std::runtime_error& failure) {
        return Log::Warning("The sample level was not written: {}", failure.what());
    }
    Workshop().Seed(WorkshopDebugPanel::kTestItem, {.title = "Test canteen",
                                                    .description = "Two rooms and a door.",
                                                    .metadata = "seeded",
                                                    .visibility = ItemVisibility::Public,
                                                    .tags = std::vector<std::string>{kTag},
                                                    .contentFolder = SampleFolder() + WorkshopPublisher::kContentSuffix,
                                                    .previewFile = SampleFolder() + WorkshopPublisher::kPreviewSuffix,
                                                    .addedKeyValueTags = {{kKey, kValue}}});
}

}  // namespace

void WorkshopDebugPanel::OnEnable() {
    // Removing first keeps a second enabling from adding the handler twice, which would log each
    // reply twice.
    Workshop().replied.Remove({this, &WorkshopDebugPanel::OnReply});
    Workshop().replied.Add({this, &WorkshopDebugPanel::OnReply});
    // The local store stands in for one in which the test item has long been published.
    if (Workshop().IsAvailable()) SeedTestItem();
}

void WorkshopDebugPanel::OnGui() {
    BeginArea(kHandleArea);
    Label("Workshop");
    // These labels are drawn before the buttons, so a handle that a click sets is shown from the
    // next frame on.
    Label(fmt::format("Query {}", queryHandle));
    Label(fmt::format("Item {}", itemId));
    Label(fmt::format("Update {}", updateHandle));

    BeginArea(kButtonArea);
    DrawQueryCalls();
    DrawResultCalls();
    DrawQueryOptions();
    DrawUpdateCalls();
    DrawItemCalls();
}

void WorkshopDebugPanel::DrawQueryCalls() {
    // Captures the query by reference, which holds because Call runs the function before it
    // returns, while the caller's temporary is still alive.
    const auto create = [this](std::string_view caption, const ItemQuery& query) {
        Call(caption, [&] {
            // An account or app that the query leaves open is logged as 0. The test item's query
            // thus reads "account 0, app 0, items 280762427" and so on.
            const std::string asked =
                fmt::format("account {}, app {}, items {}, {}, page {}", query.publisherAccount.value_or(0),
                            query.consumerApp.value_or(0), fmt::join(query.ids, " "), NameOf(query.order), query.page);
            // The new handle replaces the remembered one within the same expression that logs it,
            // so the options, the sending and the result buttons turn to the newest query.
            return fmt::format("{}: query {}", asked, queryHandle = Workshop().CreateQuery(query));
        });
    };
    // The cast keeps the low 32 bits of the user's id, which is the form in which a query takes
    // its publisher.
    constexpr auto kAccount = static_cast<std::uint32_t>(WorkshopService::kLocalUser);
    create("Query my items", {.publisherAccount = kAccount, .consumerApp = WorkshopService::kOwnApp});
    create("Query all items", {.consumerApp = WorkshopService::kOwnApp, .order = QueryOrder::BestVoted});
    create("Query the test item", {.ids = {kTestItem}});
    // The text is built in every frame, but the function, and with it the sending, runs only on a
    // click.
    Request("Send query", fmt::format("query {}", queryHandle), [this] { return Workshop().SendQuery(queryHandle); });
}

void WorkshopDebugPanel::DrawResultCalls() {
    using Found = const QueryResult&;
    // Written out instead of going through ReadResult, because it logs two lines and has something
    // to print without a result too.
    if (Button("Result details")) {
        const std::span<const QueryResult> results = Workshop().GetQueryResults(queryHandle);
        Print(fmt::format("Result details: query {}, {}", queryHandle, !results.empty()));
        // With no result a default ItemDetails is described, so the second line appears either way
        // and front is not called on an empty span.
        Print("Details" + DescribeDetails(results.empty() ? ItemDetails{} : results.front().details));
    }
    ReadResult("Result preview", [](Found found) { return found.previewAddress; });
    ReadResult("Result metadata", [](Found found) { return found.metadata; });
    // Having a result does not mean having children, so the reader checks the list itself before
    // it takes the first.
    ReadResult("Result first child",
               [](Found found) { return found.children.empty() ? "none" : std::to_string(found.children[0]); });
    ReadResult("Result subscriptions", [](Found found) { return std::to_string(found.subscriptions); });
    ReadResult("Result extra preview count",
               [](Found found) { return std::to_string(found.additionalPreviews.size()); });
    ReadResult("Result first extra preview", [](Found found) {
        return found.additionalPreviews.empty() ? "none" : "image " + found.additionalPreviews[0];
    });
    ReadResult("Result key-value count", [](Found found) { return std::to_string(found.keyValueTags.size()); });
    ReadResult("Result first key-value", [](Found found) {
        const auto first = found.keyValueTags.begin();
        return first == found.keyValueTags.end() ? "none" : first->first + '=' + first->second;
    });
    // The handle is kept after the release, so the panel goes on showing the old number until
    // another query is created.
    Call("Release query",
         [this] { return fmt::format("query {}, {}", queryHandle, Workshop().ReleaseQuery(queryHandle)); });
}

// The options change the stored query, so they belong between a create button and Send query; an
// answer that has already come does not change with them.
void WorkshopDebugPanel::DrawQueryOptions() {
    // Tags are appended: a second click puts the same tag into the list again, whereas the
    // switches below merely keep their value.
    EditQuery("Require tag", kTag, [](ItemQuery& query) { query.requiredTags.emplace_back(kTag); });
    EditQuery("Exclude tag", kTag, [](ItemQuery& query) { query.excludedTags.emplace_back(kTag); });
    EditQuery("Return key-values", "true", [](ItemQuery& query) { query.returnKeyValueTags = true; });
    EditQuery("Return long description", "true", [](ItemQuery& query) { query.returnLongDescription = true; });
    EditQuery("Return metadata", "true", [](ItemQuery& query) { query.returnMetadata = true; });
    EditQuery("Return children", "true", [](ItemQuery& query) { query.returnChildren = true; });
    EditQuery("Return extra previews", "true", [](ItemQuery& query) { query.returnAdditionalPreviews = true; });
    EditQuery("Return total only", "true", [](ItemQuery& query) { query.returnTotalOnly = true; });
    EditQuery("Query language", WorkshopPublisher::kLanguage,
              [](ItemQuery& query) { query.language = WorkshopPublisher::kLanguage; });
    EditQuery("Allow cached answer", fmt::format("{} s", kCacheSeconds),
              [](ItemQuery& query) { query.cacheSeconds = kCacheSeconds; });
    EditQuery("Clear file name filter", "", [](ItemQuery& query) { query.fileName.clear(); });
    EditQuery("Match any tag", "true", [](ItemQuery& query) { query.matchAnyTag = true; });
    EditQuery("Search text", kSearchText, [](ItemQuery& query) { query.searchText = kSearchText; });
    EditQuery("Trend of a week", fmt::format("{} days", kTrendDays),
              [](ItemQuery& query) { query.trendDays = kTrendDays; });
    EditQuery("Require key-value", fmt::format("{}={}", kKey, kValue),
              [](ItemQuery& query) { query.requiredKeyValueTags.emplace(kKey, kValue); });
    // Goes by the current item and needs no query. The reply's details are printed by OnReply.
    Request("Request item details", fmt::format("item {}, {} s", itemId, kCacheSeconds),
            [this] { return Workshop().RequestDetails(itemId, kCacheSeconds); });
}

// The order to click is Create item, whose reply sets the current item, then Start update, then
// the setters, then Submit update. Start update takes the current item at the moment of the click,
// so a reply or button that changes it in between changes what is updated.
void WorkshopDebugPanel::DrawUpdateCalls() {
    Request("Create item", fmt::format("app {}, {}", kScratchApp, NameOf(ItemFileType::Guide)),
            [] { return Workshop().CreateItem(kScratchApp, ItemFileType::Guide); });
    Call("Start update", [this] {
        updateHandle = Workshop().StartUpdate(kScratchApp, itemId);
        return fmt::format("app {}, item {}, update {}", kScratchApp, itemId, updateHandle);
    });
    EditUpdate("Set title", kScratchTitle, [](ItemUpdate& update) { update.title = kScratchTitle; });
    EditUpdate("Set description", kScratchDescription,
               [](ItemUpdate& update) { update.description = kScratchDescription; });
    EditUpdate("Set language", WorkshopPublisher::kLanguage,
               [](ItemUpdate& update) { update.language = WorkshopPublisher::kLanguage; });
    EditUpdate("Set metadata", kScratchMetadata, [](ItemUpdate& update) { update.metadata = kScratchMetadata; });
    EditUpdate("Set private", NameOf(ItemVisibility::Private),
               [](ItemUpdate& update) { update.visibility = ItemVisibility::Private; });
    // The tags are replaced as a whole, so repeated clicks still leave the same four.
    EditUpdate("Set tags", fmt::format("{}", fmt::join(kScratchTags, " ")), [](ItemUpdate& update) {
        update.tags = {kScratchTags.begin(), kScratchTags.end()};
    });
    EditUpdate("Set content", SampleFolder() + WorkshopPublisher::kContentSuffix,
               [](ItemUpdate& update) { update.contentFolder = SampleFolder() + WorkshopPublisher::kContentSuffix; });
    EditUpdate("Set preview", SampleFolder() + WorkshopPublisher::kPreviewSuffix,
               [](ItemUpdate& update) { update.previewFile = SampleFolder() + WorkshopPublisher::kPreviewSuffix; });
    EditUpdate("Remove key-values", kKey, [](ItemUpdate& update) { update.removedKeys.emplace_back(kKey); });
    EditUpdate("Add key-value", fmt::format("{}={}", kKey, kValue),
               [](ItemUpdate& update) { update.addedKeyValueTags.emplace(kKey, kValue); });
    constexpr const char* kChangeNote = "From the debug panel";
    Request("Submit update", fmt::format("update {}, {}", updateHandle, kChangeNote),
            [this] { return Workshop().SubmitUpdate(updateHandle, kChangeNote); });
    // Asked anew in every frame, even before an update has been started, when the handle is still
    // kInvalidId.
    const auto [status, progress] = Workshop().GetUpdateProgress(updateHandle);
    Label(fmt::format("Update: {}, {} of {}", NameOf(status), progress.bytesDone, progress.bytesTotal));
}

// The upper buttons act on the test item, the rows below them on the current item. Subscribing to
// the test item joins the two, since its reply makes that item the current one.
void WorkshopDebugPanel::DrawItemCalls() {
    const std::string testItem = fmt::format("item {}", kTestItem);
    Request("Vote test item up", testItem, [] { return Workshop().SetVote(kTestItem, true); });
    Request("Read vote", testItem, [] { return Workshop().GetVote(kTestItem); });
    Request("Add to favourites", testItem, [] { return Workshop().SetFavourite(kTestItem, true); });
    Request("Remove from favourites", testItem, [] { return Workshop().SetFavourite(kTestItem, false); });
    Request("Subscribe to test item", testItem, [] { return Workshop().Subscribe(kTestItem); });
    Request("Unsubscribe", testItem, [] { return Workshop().Unsubscribe(kTestItem); });

    const std::vector<ItemId> subscribed = Workshop().GetSubscribedItems();
    Label(fmt::format("Subscribed items: {}", subscribed.size()));
    // With no subscriptions this clears the current item to kInvalidId instead of reading the
    // front of an empty list.
    Call("Take first subscribed", [&] {
        itemId = subscribed.empty() ? kInvalidId : subscribed.front();
        return fmt::format("{} of them, item {}", subscribed.size(), itemId);
    });
    // The flags of item_state are shown together as one number.
    Label(fmt::format("State bits: {}", Workshop().GetItemState(itemId)));
    const std::optional<InstallInfo> install = Workshop().GetInstallInfo(itemId);
    // The folder has a row of its own, so that neither is drawn too small to read.
    Label(install ? fmt::format("Installed: {} B, {}", install->sizeOnDisk, install->timeStamp) : "Installed: no");
    // Both install rows are drawn with or without an installation, so the rows below keep their
    // places.
    Label(install ? FolderRow(install->folder) : "Folder: none");
    const std::optional<Progress> download = Workshop().GetDownloadInfo(itemId);
    Label(download ? fmt::format("Download: {} of {}", download->bytesDone, download->bytesTotal) : "Download: none");
    Call("Download item", [this] { return fmt::format("item {}, {}", itemId, Workshop().Download(itemId)); });
}

void WorkshopDebugPanel::Call(std::string_view caption, const std::function<std::string()>& call) {
    // The function runs here, in the frame of the click, or not at all, and it is not stored. The
    // callers' captures by reference rely on that.
    if (Button(caption)) Print(fmt::format("{}: {}", caption, call()));
}

void WorkshopDebugPanel::Request(std::string_view caption, std::string_view asked,
                                 const std::function<CallHandle()>& call) {
    // insert returns an iterator to the handle whether or not it was new, so it can be stored and
    // logged in one go. Sending query 3 as call 12 logs "Send query: query 3: call 12".
    Call(caption, [&] { return fmt::format("{}: call {}", asked, *awaited.insert(call()).first); });
}

// Reads the first result only, and calls the reader only if there is one, so readers need no check
// of their own. The log says "query 3, false" or "query 3, true, " and the text.
void WorkshopDebugPanel::ReadResult(std::string_view caption,
                                    const std::function<std::string(const QueryResult&)>& read) {
    Call(caption, [&] {
        const std::span<const QueryResult> results = Workshop().GetQueryResults(queryHandle);
        return fmt::format("query {}, {}", queryHandle, results.empty() ? "false" : "true, " + read(results.front()));
    });
}

void WorkshopDebugPanel::EditQuery(std::string_view caption, std::string_view asked,
                                   const std::function<void(ItemQuery&)>& edit) {
    Call(caption, [&] {
        // The pointer leads to the service's own query, so the edit takes effect in place. For a
        // handle that finds none it is null: nothing is edited and the line ends in "false".
        ItemQuery* query = Workshop().FindQuery(queryHandle);
        if (query) edit(*query);
        return fmt::format("query {}, {}: {}", queryHandle, asked, query != nullptr);
    });
}

void WorkshopDebugPanel::EditUpdate(std::string_view caption, std::string_view asked,
                                    const std::function<void(ItemUpdate&)>& edit) {
    Call(caption, [&] {
        // Works as EditQuery does, on the update that Start update remembered.
        ItemUpdate* update = Workshop().FindUpdate(updateHandle);
        if (update) edit(*update);
        return fmt::format("update {}, {}: {}", updateHandle, asked, update != nullptr);
    });
}

void WorkshopDebugPanel::OnReply(CallHandle call, const WorkshopReply& reply) {
    // Drops replies to calls that the panel did not make. Erasing the handle also means that it
    // lets one reply through. A reply with kInvalidId answers no call and passes without a look at
    // the set.
    if (call != kInvalidId && awaited.erase(call) == 0) return;
    Print(fmt::format("{}{}", kReplyPrefix, DescribeReply(reply)));
    if (const auto* found = std::get_if<replies::Details>(&reply)) Print("Details" + DescribeDetails(found->details));
    // The item of these three replies becomes the current one, so Start update, the install rows
    // and Download item can go on with it directly.
    if (const auto* created = std::get_if<replies::Created>(&reply)) itemId = created->item;
    if (const auto* subscribed = std::get_if<replies::Subscribed>(&reply)) itemId = subscribed->item;
    if (const auto* unsubscribed = std::get_if<replies::Unsubscribed>(&reply)) itemId = unsubscribed->item;
}

void WorkshopDebugPanel::Print(const std::string& line) {
    // The line is passed as an argument and not as the format, since a title or path in it may
    // contain braces.
    Log::Info("{}", line);
}
