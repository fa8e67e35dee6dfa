/*
 * Takes the first of four environment variables that is not empty.
 */
#include "platform/services/system_locale.h"

#include <cstdlib>

SystemLocale::SystemLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || *value == '\0') continue;
        const std::string_view locale = value;
        // Cuts "de_DE.UTF-8" and the list "de:en" to "de"; without a separator the whole value
        // stays.
        language = locale.substr(0, locale.find_first_of("_.:@"));
        return;
    }
}
