#pragma once

#include <set>

#include "platform/services/workshop/workshop_service.h"
#include "platform/widgets/gui_panel.h"

/// A button for every call of the workshop service, drawn in every frame. The calls and replies go to the log.
class WorkshopDebugPanel final : public GuiPanel {
public:
    /// The item that the vote, favourite and subscription buttons act on. The panel puts it into the store.
    static constexpr ItemId kTestItem = 280762427;

private:
    void OnEnable() override;
    void OnGui() override;

    void DrawQueryCalls();
    void DrawResultCalls();
    void DrawQueryOptions();
    void DrawUpdateCalls();
    void DrawItemCalls();

    /// Each of these is a button that makes its call and logs the outcome.
    void Call(std::string_view caption, const std::function<std::string()>& call);
    /// `asked` names the call's arguments in the log.
    void Request(std::string_view caption, std::string_view asked, const std::function<CallHandle()>& call);
    void ReadResult(std::string_view caption, const std::function<std::string(const QueryResult&)>& read);
    void EditQuery(std::string_view caption, std::string_view asked, const std::function<void(ItemQuery&)>& edit);
    void EditUpdate(std::string_view caption, std::string_view asked, const std::function<void(ItemUpdate&)>& edit);

    void OnReply(CallHandle call, const WorkshopReply& reply);
    void Print(const std::string& line);

    QueryHandle queryHandle = kInvalidId;
    ItemId itemId = kInvalidId;
    UpdateHandle updateHandle = kInvalidId;
    std::set<CallHandle> awaited;
};
