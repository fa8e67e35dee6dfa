/*
 * Logs each address, then passes it to the installed opener if it has a lower-case web prefix.
 */
#include "platform/services/open_url.h"

#include "platform/core/log.h"
#include "platform/core/service.h"

void OpenUrl(const std::string& address) {
    Log::Info("Opening '{}'", address);
    const auto& open = Service<UrlOpener>().open;
    if (open && (address.starts_with("https://") || address.starts_with("http://"))) open(address);
}
