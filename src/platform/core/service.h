#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

/// The running engine's singletons. They are destroyed in the reverse order of their creation.
class ServiceTable {
public:
    using Factory = std::shared_ptr<void> (*)();

    ServiceTable();
    ~ServiceTable();
    ServiceTable(const ServiceTable&) = delete;
    ServiceTable& operator=(const ServiceTable&) = delete;

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }
    static void* Find(std::size_t slot) { return current && slot < kCapacity ? current->instances[slot] : nullptr; }
    static void* Create(std::size_t slot, Factory factory, const std::type_info& type);
    static void Set(std::size_t slot, std::shared_ptr<void> service);

private:
    static constexpr std::size_t kCapacity = 512;

    struct Owned {
        std::size_t slot;
        std::shared_ptr<void> service;
    };

    static std::size_t NewSlot();

    static inline ServiceTable* current = nullptr;
    void* instances[kCapacity]{};
    bool constructing[kCapacity]{};
    std::vector<Owned> owned;
};

/// The running engine's one T, made on first use. `GetInstance()` and class-wide state resolve to this:
///
///     Scheduler& Scheduler::GetInstance() { return Service<Scheduler>(); }
///
/// An interface, or a class without a public default constructor, has to be given to Provide first.
template <class T>
T& Service() {
    const std::size_t slot = ServiceTable::SlotOf<T>();
    void* instance = ServiceTable::Find(slot);
    if (!instance) [[unlikely]] {
        ServiceTable::Factory factory = nullptr;
        if constexpr (std::is_default_constructible_v<T>) {
            factory = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        }
        instance = ServiceTable::Create(slot, factory, typeid(T));
    }
    return *static_cast<T*>(instance);
}

/// Null unless a T has been made or provided.
template <class T>
T* FindService() {
    return static_cast<T*>(ServiceTable::Find(ServiceTable::SlotOf<T>()));
}

/// Makes `service` the engine's T from now on.
template <class T>
T& Provide(std::type_identity_t<std::shared_ptr<T>> service) {
    T& instance = *service;
    ServiceTable::Set(ServiceTable::SlotOf<T>(), std::move(service));
    return instance;
}
