#pragma once

#include "integrations/workshop/workshop_item.h"

class WorkshopCallbacks;
class WorkshopPublisher;

/// The three lists, by the tab that shows each.
enum class WorkshopTab { Popular = 0, Subscribed = 1, Recent = 2 };

enum class Vote { Down, Up };

/// What the community screens know of the levels. The game offers no community levels, so these answers are fixed;
/// whoever has levels to show provides a subclass as the service.
class WorkshopCatalog {
public:
    virtual ~WorkshopCatalog() = default;

    virtual void RequestLists() {}
    virtual bool ListsReady() const { return false; }
    virtual WorkshopItemList GetList(WorkshopTab /*tab*/) const { return {}; }
    virtual bool IsSubscribed(ItemId /*id*/) const { return false; }
    /// Whether an item that the tab shows still belongs there.
    virtual bool Keeps(WorkshopTab /*tab*/, ItemId /*id*/) const { return false; }
    virtual void RecordVote(ItemId /*id*/, Vote /*vote*/) {}
};

/// The game's one way to the workshop.
class WorkshopClient {
public:
    WorkshopClient();
    ~WorkshopClient();
    static WorkshopClient& GetInstance();

    static bool IsAvailable();

    static void RequestLists() { Catalog().RequestLists(); }
    static bool ListsReady() { return Catalog().ListsReady(); }
    static WorkshopItemList GetList(WorkshopTab tab) { return Catalog().GetList(tab); }
    static WorkshopItemList GetListA() { return GetList(WorkshopTab::Popular); }
    static WorkshopItemList GetListB() { return GetList(WorkshopTab::Subscribed); }
    static WorkshopItemList GetListC() { return GetList(WorkshopTab::Recent); }
    static bool IsSubscribed(ItemId id) { return Catalog().IsSubscribed(id); }
    static bool KeepTestA(ItemId id) { return Catalog().Keeps(WorkshopTab::Recent, id); }
    static bool KeepTestB(ItemId id) { return Catalog().Keeps(WorkshopTab::Popular, id); }
    static void VoteUp(ItemId id) { Catalog().RecordVote(id, Vote::Up); }
    static void VoteDown(ItemId id) { Catalog().RecordVote(id, Vote::Down); }
    /// Told when the player has finished a community level; with no community levels there is nothing to refresh.
    static void RefreshC(ItemId /*id*/) {}
    /// The client's other tests and refreshes, which nothing asks for while it has no community levels.
    static bool SkipTestA() { return false; }
    static bool SkipTestB() { return false; }
    static void RefreshA(ItemId /*id*/, bool /*first*/, bool /*second*/) {}
    static void RefreshB(ItemId /*id*/, bool /*first*/, bool /*second*/) {}

    /// A failure of these three is shown on the WorkshopScreen.
    static void Subscribe(ItemId id);
    static void Unsubscribe(ItemId id);
    static void Download(ItemId id);
    static void OpenWorkshopPage();
    static void OpenItemPage(ItemId id);
    static void LoadLevelScene();

    WorkshopCallbacks& GetCallbacks() const { return *callbacks; }
    WorkshopPublisher& GetPublisher() const { return *publisher; }

private:
    static WorkshopCatalog& Catalog();

    std::unique_ptr<WorkshopCallbacks> callbacks;
    std::unique_ptr<WorkshopPublisher> publisher;
};
