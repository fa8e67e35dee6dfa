/*
 * Turns an intro's index into its script, its duration and the names derived from it. Install
 * registers a source for the prefab prefix, which looks for the index whose level text matches the
 * wanted name and has IntroScript build the node. GetPrefab and that source both go through
 * GetLevelText, so that the names asked for and the names recognised agree.
 */
#include "presentation/intro/intro_catalog.h"

#include <fmt/core.h>

#include <array>

#include "platform/assets/resources.h"
#include "presentation/intro/script/intro_script.h"

namespace {

constexpr std::string_view kPrefabPrefix = "intros/";

struct IntroEntry {
    std::string_view script;
    float seconds;
};

// Nothing selects 12, 13 and 16; they repeat others.
constexpr std::array<IntroEntry, IntroCatalog::kCount> kIntros{{
    {"induction", 66},
    {"canteen", 28},
    {"market", 60.75F},
    {"baths", 61},
    {"foundry", 61.5F},
    {"glasshouse", 76},
    {"sorting_office", 75},
    {"museum", 95},
    {"tram_depot", 87},
    {"signal_box", 54},
    {"head_office", 40},
    {"cold_store", 52},
    {"observatory", 25},
    {"observatory", 25},
    {"last_orders", 105.5F},
    {"observatory", 20.5F},
    {"last_orders", 105.5F},
}};

// Maps -1 or 17 to 0, so the at() calls below stay in range.
int KnownIndex(int index) {
    return index >= 0 && index < IntroCatalog::kCount ? index : 0;
}

}  // namespace

void IntroCatalog::Install() {
    Resources::GetInstance().AddPrefabSource(std::string(kPrefabPrefix), [](std::string_view name) {
        for (int index = 0; index < kCount; ++index) {
            // The name is compared without the prefix: "intro3" gives the script "baths" and 61
            // seconds.
            if (name == GetLevelText(index)) return IntroScript::Build(GetScript(index), GetDuration(index));
        }
        return Node();
    });
}

std::string_view IntroCatalog::GetScript(int index) {
    return kIntros.at(KnownIndex(index)).script;
}

std::string IntroCatalog::GetPrefab(int index) {
    return fmt::format("{}{}", kPrefabPrefix, GetLevelText(index));
}

std::string IntroCatalog::GetLevelText(int index) {
    return fmt::format("intro{}", KnownIndex(index));
}

float IntroCatalog::GetDuration(int index) {
    return kIntros.at(KnownIndex(index)).seconds;
}
