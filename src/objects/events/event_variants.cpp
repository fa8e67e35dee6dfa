/*
 * Switches a vehicle's role children on or off to match the roles it brings, so a vehicle that is
 * used again is corrected on each call.
 */
#include "objects/events/event_variants.h"

#include "platform/scene/game_object.h"

namespace {

constexpr std::pair<CharacterRole, std::string_view> kVariants[] = {
    {CharacterRole::Responder, "Responders"},
    {CharacterRole::Bearer, "Bearers"},
    {CharacterRole::Visitor, "Visitors"},
};

}  // namespace

void ShowEventVariants(GameObject& root, const EventTags& tags) {
    for (const auto& [role, name] : kVariants) {
        // Lettering belongs under the child that stays readable on a mirrored route.
        Ref<GameObject> variant = root.FindChild(name);
        if (!variant) variant = root.FindPath(std::string("Mirror/").append(name));
        // With Bearer as the sole tag, Bearers is shown while Responders and Visitors are hidden.
        if (variant) variant->SetActive(std::ranges::count(tags, role) > 0);
    }
}
