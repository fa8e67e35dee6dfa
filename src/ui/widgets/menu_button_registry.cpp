#include "ui/widgets/menu_button_registry.h"

#include "platform/core/service.h"

void MenuButtonRegistry::PushBackAction(Callback action) {
    std::vector<Callback>& stack = Service<MenuButtonRegistry>().backStack;
    // Dialogs that went with their scene never got to remove theirs.
    std::erase_if(stack, [](const Callback& entry) { return !entry; });
    stack.push_back(std::move(action));
}

void MenuButtonRegistry::RemoveBackAction(const Callback& action) {
    std::erase(Service<MenuButtonRegistry>().backStack, action);
}
