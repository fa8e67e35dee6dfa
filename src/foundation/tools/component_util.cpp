/*
 * Copies a component by creating one of the same registered class and carrying over its declared
 * settings.
 */
#include "foundation/tools/component_util.h"

#include "platform/assets/settings.h"
#include "platform/scene/component_registry.h"

Component& ComponentUtil::Copy(Component& source, GameObject& destination) {
    const ComponentFactory factory = Service<ComponentRegistry>().Find(TypeName(typeid(source)));
    if (!factory) throw std::invalid_argument(source.Describe() + " is of no registered class");
    Component& copy = destination.AddComponent(factory);
    Settings from;
    Settings to;
    source.Declare(from);
    copy.Declare(to);
    // Fields that Declare doesn't name keep their values in the new component.
    to.CopyFrom(from);
    return copy;
}
