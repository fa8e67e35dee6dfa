/*
 * Holds the counters and achievements twice, as the game has changed them and as they were last
 * read or stored, and moves them between memory and one XML file. RequestCurrent queues a read
 * that fills both copies; Store compares the two, writes the changed one and then makes it the
 * saved one. Events wait in a list that a per-frame hook empties, so none is raised from inside
 * the call that caused it. Until a read has succeeded, Store refuses to write.
 */
#include "platform/services/workshop/user_statistics.h"

#include <pugixml.hpp>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/files.h"
#include "platform/services/workshop/workshop_service.h"

// An empty folder keeps the path empty, which is what RequestCurrent tests for. Any other is made
// absolute, so a later change of the working directory does not move the file.
UserStatistics::UserStatistics(const std::filesystem::path& folder)
    : file(folder.empty() ? folder : std::filesystem::absolute(folder) / "statistics.xml") {
    Engine::Current().EveryFrame(Phase::Services, {this, &UserStatistics::RaiseEvents});
}

UserStatistics& UserStatistics::GetInstance() {
    return Service<UserStatistics>();
}

void UserStatistics::RaiseEvents() {
    // The list is swapped out before the first callback runs. A handler that causes another event
    // adds it to the new list, for the next frame, and does not disturb this loop.
    for (const Callback& raise : std::exchange(dueEvents, {})) raise();
}

bool UserStatistics::RequestCurrent() {
    if (file.empty()) return false;
    // The file is read when the event is raised, not here, so values set in between are replaced
    // by those of the file.
    dueEvents.emplace_back(this, [this] { received(WorkshopService::kOwnApp, Read()); });
    return true;
}

ServiceResult UserStatistics::Read() {
    pugi::xml_document document;
    try {
        const std::optional<std::string> text = Service<Files>().Read(file);
        // Only text that is there can be damaged. With none, the document stays empty, the loops
        // below find nothing and the result is Ok with empty records.
        if (text && !(document.load_buffer(text->data(), text->size()) && document.child("statistics"))) {
            throw FileError(file.string() + " is damaged");
        }
    } catch (const FileError& failure) {
        // Nothing is stored from here on, so the file is not replaced by an empty one.
        Log::Warning("The statistics cannot be read: {}", failure.what());
        return ServiceResult::IoFailure;
    }
    // Cleared only after a good read, so a failed one leaves both copies as they were.
    saved = {};
    for (const pugi::xml_node& node : document.child("statistics").children("stat")) {
        saved.stats[node.attribute("name").value()] = node.attribute("value").as_int();
    }
    for (const pugi::xml_node& node : document.child("statistics").children("achievement")) {
        saved.achievements[node.attribute("key").value()] = {node.attribute("achieved").as_bool(),
                                                             node.attribute("name").value(), node.child_value()};
    }
    current = saved;
    loaded = true;
    return ServiceResult::Ok;
}

int UserStatistics::GetStat(const std::string& name) const {
    return current.stats.contains(name) ? current.stats.at(name) : 0;
}

std::optional<bool> UserStatistics::GetAchieved(const std::string& key) const {
    if (!loaded) return std::nullopt;
    return current.achievements.contains(key) && current.achievements.at(key).achieved;
}

std::string UserStatistics::GetDisplayAttribute(const std::string& key, Attribute attribute) const {
    // An unknown key gets a blank award instead of a new entry, so its name comes out as the key
    // and its description as empty.
    const Award award = current.achievements.contains(key) ? current.achievements.at(key) : Award();
    if (attribute == Attribute::Description) return award.description;
    return award.name.empty() ? key : award.name;
}

bool UserStatistics::Store() {
    if (!loaded) return false;
    ServiceResult result = ServiceResult::Ok;
    for (const auto& [name, before] : saved.stats) {
        // With 10 saved and 7 set, the counter goes back to 10 and the result becomes
        // InvalidParameter, yet the other changes are still stored.
        if (current.stats[name] >= before) continue;
        current.stats[name] = before;
        result = ServiceResult::InvalidParameter;
    }
    // A failed write queues no event and leaves `saved` alone, so the next Store finds the same
    // unlocks again.
    if (!Write()) return false;

    dueEvents.emplace_back(this, [this, result] { stored(WorkshopService::kOwnApp, result); });
    for (const auto& [key, award] : current.achievements) {
        // Only achievements that are new since the last store are announced, so this has to run
        // before `saved` is overwritten below.
        if (!award.achieved || saved.achievements[key].achieved) continue;
        dueEvents.emplace_back(this,
                               [this, unlocked = key] { achievementStored(WorkshopService::kOwnApp, unlocked, 0, 0); });
    }
    saved = current;
    return true;
}

bool UserStatistics::Write() {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("statistics");
    for (const auto& [name, value] : current.stats) {
        pugi::xml_node node = root.append_child("stat");
        node.append_attribute("name") = name.c_str();
        node.append_attribute("value") = value;
    }
    for (const auto& [key, award] : current.achievements) {
        pugi::xml_node node = root.append_child("achievement");
        node.append_attribute("key") = key.c_str();
        node.append_attribute("achieved") = award.achieved;
        node.append_attribute("name") = award.name.c_str();
        node.text() = award.description.c_str();
    }
    std::ostringstream text;
    document.save(text, "  ");
    try {
        Service<Files>().Replace(file, text.str());
        // Clearing the flag lets the first failure after a success be logged again.
        writeFailed = false;
    } catch (const FileError& failure) {
        // The caller tries again in every frame.
        if (!std::exchange(writeFailed, true)) Log::Warning("The statistics were not stored: {}", failure.what());
    }
    return !writeFailed;
}
