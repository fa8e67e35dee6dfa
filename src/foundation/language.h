#pragma once

#include <array>
#include <string_view>

#include "platform/core/named_enum.h"

/// The value names are what the settings store.
NAMED_ENUM(Language, English, French, German, Spanish, Italian, Portuguese, Polish, Russian, Dutch, Korean);

/// Each language's code, which also names its table in content/text.
inline constexpr std::array<std::string_view, 10> kLanguageCodes = {"en", "fr", "de", "es", "it",
                                                                    "pt", "pl", "ru", "nl", "ko"};
