/*
 * Opens the library on first need and keeps each address it finds, so later calls cost only a map
 * lookup.
 */
#include "presentation/lighting/light_fx_native.h"

#include <dlfcn.h>

#include <stdexcept>

void* LightFxNative::Resolve(const char* name) {
    if (!library) library = dlopen(libraryName.c_str(), RTLD_NOW | RTLD_LOCAL);
    // A new name gets a null entry here, and a failed lookup leaves it null, which makes the next
    // call try again.
    void*& address = addresses[name];
    if (library && !address) address = dlsym(library, name);
    if (!address) throw std::runtime_error(libraryName + " does not provide " + name);
    return address;
}
