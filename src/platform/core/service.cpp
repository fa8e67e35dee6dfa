/*
 * Stores the running engine's services in two forms: a slot per type for fast lookup, and a list
 * of owners whose order decides destruction. Static functions reach the one live table through
 * `current`.
 */
#include "platform/core/service.h"

#include <stdexcept>

#include "platform/core/type_name.h"

ServiceTable::ServiceTable() {
    if (current) throw std::logic_error("only one engine can run at a time");
    current = this;
}

ServiceTable::~ServiceTable() {
    // A destructor may bring a service that is already gone back for a moment, so the list can grow here.
    while (!owned.empty()) {
        Owned last = std::move(owned.back());
        owned.pop_back();
        // Emptied before `last` is destroyed, so its destructor cannot look up the dying object. A
        // service that was replaced no longer matches its slot and leaves it alone.
        if (instances[last.slot] == last.service.get()) instances[last.slot] = nullptr;
    }
    current = nullptr;
}

std::size_t ServiceTable::NewSlot() {
    // Counted per process, not per engine, because SlotOf caches each number in a static.
    static std::size_t used = 0;
    if (used == kCapacity) throw std::logic_error("too many kinds of service");
    return used++;
}

void* ServiceTable::Create(std::size_t slot, Factory factory, const std::type_info& type) {
    if (!current) throw std::logic_error(TypeName(type) + " needs a running engine");
    if (!factory) throw std::logic_error("no " + TypeName(type) + " has been provided");
    bool& busy = current->constructing[slot];
    // Stops a cycle, such as two constructors that use each other, before it recurses without end.
    if (busy) throw std::logic_error(TypeName(type) + " is used by its own constructor");
    busy = true;
    try {
        // Recorded only after construction, so services first made by the constructor come earlier
        // in the list and outlive this one.
        Set(slot, factory());
    } catch (...) {
        busy = false;
        throw;
    }
    busy = false;
    return current->instances[slot];
}

void ServiceTable::Set(std::size_t slot, std::shared_ptr<void> service) {
    if (!current) throw std::logic_error("a service needs a running engine");
    current->instances[slot] = service.get();
    // A replaced service stays in the list, so references to it hold until the table is destroyed.
    current->owned.push_back({slot, std::move(service)});
}
