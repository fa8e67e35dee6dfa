/*
 * Demangles a runtime type name and drops a leading unnamed namespace.
 */
#include "platform/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free.
    const std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    std::string_view name = text ? text.get() : type.name();
    constexpr std::string_view kLocal = "(anonymous namespace)::";
    if (name.starts_with(kLocal)) name.remove_prefix(kLocal.size());
    // Copied, as the view may point into the buffer freed here.
    return std::string(name);
}
