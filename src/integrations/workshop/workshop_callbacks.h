/*
 * Pairs each kind of workshop reply with a static handler through a listener member. The listeners
 * live as long as this object, so it has to outlast the requests whose replies it should handle.
 */
#pragma once

#include "platform/services/workshop/workshop_service.h"

/// Subscribes, downloads and votes; logs each reply, and shows the player those that are failures.
class WorkshopCallbacks {
public:
    void SubscribeItem(ItemId id);
    void UnsubscribeItem(ItemId id);
    void DownloadItem(ItemId id);
    void VoteUp(ItemId id);
    void VoteDown(ItemId id);

private:
    static void OnDownloaded(const replies::Downloaded& reply);
    static void OnInstalled(const replies::Installed& reply);
    static void OnSubscribed(const replies::Subscribed& reply);
    static void OnUnsubscribed(const replies::Unsubscribed& reply);
    static void OnVoted(const replies::VoteSet& reply);

    // This listener and the next get no call bound by the request methods, unlike the three below.
    ReplyListener<replies::Downloaded> downloaded{&OnDownloaded};
    ReplyListener<replies::Installed> installed{&OnInstalled};
    ReplyListener<replies::Subscribed> subscribed{&OnSubscribed};
    ReplyListener<replies::Unsubscribed> unsubscribed{&OnUnsubscribed};
    ReplyListener<replies::VoteSet> voted{&OnVoted};
};
