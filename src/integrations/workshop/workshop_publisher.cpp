/*
 * Publishes a level as a queue of steps: create, wait, update, wait, subscribe, reset. The two
 * listeners take the service's replies and set the flags that the waiting steps poll. All steps
 * share one item id and one update handle, so each run has to end with Reset before the next
 * begins.
 */
#include "integrations/workshop/workshop_publisher.h"

#include "integrations/workshop/workshop_client.h"
#include "platform/core/log.h"
#include "ui/screens/community/workshop_screen.h"

namespace {

template <class Record>
void Report(const Record& reply) {
    Log::Info("{}{}", kReplyPrefix, DescribeReply(reply));
    if (reply.result != ServiceResult::Ok) WorkshopScreen::ShowStatus(NameOf(reply.result), AfterMessage::Stay);
}

}  // namespace

void WorkshopPublisher::Upload(const LevelPackage& level) {
    queue.Enqueue({this, &WorkshopPublisher::CreateItem});
    queue.EnqueueUntil({this, &WorkshopPublisher::IsCreated});
    // Reads itemId when the step runs, since the id is known only after the reply. The level is
    // captured by value because the caller's may be gone by then.
    queue.Enqueue({this, [this, level] { UpdateItem(itemId, level); }});
    queue.EnqueueUntil({this, &WorkshopPublisher::IsSubmitted});
    queue.Enqueue({this, [this] { WorkshopClient::Subscribe(itemId); }});
    queue.Enqueue({this, &WorkshopPublisher::Reset});
}

void WorkshopPublisher::UpdateExisting(ItemId id, const LevelPackage& level) {
    queue.Enqueue({this, [this, id, level] { UpdateItem(id, level); }});
    queue.EnqueueUntil({this, &WorkshopPublisher::IsSubmitted});
    queue.Enqueue({this, &WorkshopPublisher::Reset});
}

void WorkshopPublisher::CreateItem() {
    createResult.Bind(WorkshopService::GetInstance().CreateItem(WorkshopService::kOwnApp, ItemFileType::Community));
}

void WorkshopPublisher::UpdateItem(ItemId id, const LevelPackage& level) {
    WorkshopService& service = WorkshopService::GetInstance();
    itemId = id;
    updateHandle = service.StartUpdate(WorkshopService::kOwnApp, id);
    // Cleared before submitting, so that the wait cannot end on an earlier update's reply.
    submitted = false;
    Log::Info("Updating the workshop item {} from {}", id, level.folder);
    // The update's calls fail quietly on a handle that the service does not know, as its other calls do.
    ItemUpdate* fields = service.FindUpdate(updateHandle);
    // The assignment replaces the whole update, so fields not named here fall back to their
    // defaults.
    if (fields) {
        *fields = {.title = level.title,
                   .description = level.description,
                   .language = kLanguage,
                   .metadata = "",
                   .visibility = ItemVisibility::Public,
                   .tags = level.tags,
                   .contentFolder = level.folder + kContentSuffix,
                   .previewFile = level.folder + kPreviewSuffix,
                   .addedKeyValueTags = {{"kind", "level"}}};
    }
    Log::Info("Key-value tag added: {}", fields != nullptr);
    submitResult.Bind(service.SubmitUpdate(updateHandle, ""));
}

void WorkshopPublisher::Reset() {
    itemId = kInvalidId;
    updateHandle = kInvalidId;
    created = submitted = false;
    // Handlers have to be added again for each run.
    itemCreated.Clear();
    itemSubmitted.Clear();
}

void WorkshopPublisher::OnCreateItemResult(const replies::Created& reply) {
    itemId = reply.item;
    // Set whatever the result was, or the queue would wait for ever after a failure.
    created = true;
    itemCreated();
    Report(reply);
    if (reply.needsLegalAgreement) WorkshopClient::OpenItemPage(itemId);
}

void WorkshopPublisher::OnSubmitItemUpdateResult(const replies::Submitted& reply) {
    Report(reply);
    submitted = true;
    itemSubmitted();
}
