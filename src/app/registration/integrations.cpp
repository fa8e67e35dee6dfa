#include "app/registration/registration.h"
#include "integrations/chat/chat_client.h"
#include "integrations/chat/chat_overlay.h"
#include "platform/scene/component_registry.h"

void RegisterIntegrations(ComponentRegistry& components) {
    components.Add<ChatClient, ChatOverlay>();
}
