/*
 * Allocates and frees the flag behind lifelines, and reports the use of an empty Ref.
 */
#include "platform/core/ref.h"

#include <stdexcept>

#include "platform/core/type_name.h"

void Lifeline::Free(State* state) {
    delete state;
}

Tracked::Tracked() {
    life.state = new Lifeline::State;
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // Ref passes `typeid(T*)`, since T may be incomplete; this cuts the last character of the
    // pointer type's name.
    name.pop_back();
    throw std::runtime_error("used a missing or destroyed " + name);
}
