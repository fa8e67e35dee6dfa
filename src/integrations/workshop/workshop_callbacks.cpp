/*
 * Sends the player's requests to the workshop service and handles the replies. Subscribing,
 * unsubscribing and voting bind the pending call to a listener, whose handler logs the reply and
 * passes a failure to the WorkshopScreen.
 */
#include "integrations/workshop/workshop_callbacks.h"

#include "platform/core/log.h"
#include "ui/screens/community/workshop_screen.h"

namespace {

// Works for any reply that has a result and a DescribeReply overload. An Ok result is only logged.
template <class Record>
void Handle(std::string_view prefix, const Record& reply, AfterMessage after) {
    Log::Info("{}{}", prefix, DescribeReply(reply));
    if (reply.result != ServiceResult::Ok) WorkshopScreen::ShowStatus(NameOf(reply.result), after);
}

}  // namespace

void WorkshopCallbacks::SubscribeItem(ItemId id) {
    subscribed.Bind(WorkshopService::GetInstance().Subscribe(id));
}

void WorkshopCallbacks::UnsubscribeItem(ItemId id) {
    unsubscribed.Bind(WorkshopService::GetInstance().Unsubscribe(id));
}

void WorkshopCallbacks::DownloadItem(ItemId id) {
    // Nothing is bound here, unlike in the other requests; OnDownloaded is attached to its
    // listener from construction.
    WorkshopService::GetInstance().Download(id);
}

void WorkshopCallbacks::VoteUp(ItemId id) {
    voted.Bind(WorkshopService::GetInstance().SetVote(id, true));
}

void WorkshopCallbacks::VoteDown(ItemId id) {
    voted.Bind(WorkshopService::GetInstance().SetVote(id, false));
}

void WorkshopCallbacks::OnDownloaded(const replies::Downloaded& reply) {
    Handle("Workshop download ", reply, AfterMessage::ReturnToMenu);
}

void WorkshopCallbacks::OnInstalled(const replies::Installed& reply) {
    // Only logged, whatever the reply says.
    Log::Info("Workshop installation {}", DescribeReply(reply));
}

void WorkshopCallbacks::OnSubscribed(const replies::Subscribed& reply) {
    Handle("Workshop subscription ", reply, AfterMessage::ReturnToMenu);
}

void WorkshopCallbacks::OnUnsubscribed(const replies::Unsubscribed& reply) {
    Handle("Workshop unsubscription ", reply, AfterMessage::ReturnToMenu);
}

void WorkshopCallbacks::OnVoted(const replies::VoteSet& reply) {
    // A failed vote leaves the player on the screen, whereas the other failures shown return to
    // the menu.
    Handle(kReplyPrefix, reply, AfterMessage::Stay);
}
