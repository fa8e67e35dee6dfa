/*
 * Holds the two virtual input backends and the pointer that picks which of them serves the
 * registry, with touch as the start.
 */
#include "input/virtual/virtual_input_registry.h"

#include "platform/core/service.h"

namespace {

struct Backends {
    TouchBackend touch;
    DeviceBackend device;
    // Points at a sibling member, so a copied Backends would still refer to the old one.
    InputBackend* active = &touch;
};

}  // namespace

void VirtualInputRegistry::SelectBackend(BackendKind kind) {
    auto& backends = Service<Backends>();
    if (kind == BackendKind::Touch) backends.active = &backends.touch;
    if (kind == BackendKind::Device) backends.active = &backends.device;
}

InputBackend& VirtualInputRegistry::Active() {
    return *Service<Backends>().active;
}
