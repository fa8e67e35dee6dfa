#pragma once

#include <deque>
#include <set>

#include "platform/services/workshop/workshop_service.h"
#include "platform/widgets/gui_panel.h"

/// A button for every call of the workshop service, with the latest calls and replies beside them. F9 opens and closes
/// it.
class WorkshopDebugPanel final : public GuiPanel {
public:
    /// The item that the vote, favourite and subscription buttons act on. Opening the panel puts it into the store.
    static constexpr ItemId kTestItem = 280762427;

    void Declare(Settings& settings) override;

private:
    void OnEnable() override;
    void OnGui() override;

    void SetOpen(bool show);
    void DrawQueryCalls();
    void DrawResultCalls();
    void DrawQueryOptions();
    void DrawUpdateCalls();
    void DrawItemCalls();

    /// Each of these is a button that makes its call and logs the outcome.
    void Call(std::string_view caption, const std::function<std::string()>& call);
    void Request(std::string_view caption, const std::function<CallHandle()>& call);
    void ReadResult(std::string_view caption, const std::function<std::string(const QueryResult&)>& read);
    void EditQuery(std::string_view caption, const std::function<void(ItemQuery&)>& edit);
    void EditUpdate(std::string_view caption, const std::function<void(ItemUpdate&)>& edit);

    void OnReply(CallHandle call, const WorkshopReply& reply);
    void Print(const std::string& line);

    /// Keeps clicks away from the game while the panel is open.
    Ref<GameObject> shade;

    bool open = false;
    QueryHandle queryHandle = kInvalidId;
    ItemId itemId = kInvalidId;
    UpdateHandle updateHandle = kInvalidId;
    std::set<CallHandle> awaited;
    std::deque<std::string> lines;
};
