/*
 * Builds queue steps that carry their argument with them, so that a queue can run or ask them
 * without knowing its type. The argument is stored when the step is made, and later changes to the
 * caller's variable do not reach it. Actions go through CreateWithObject, tests through BindTest.
 */
#include "foundation/queue_steps.h"

namespace {

template <class Test, class T>
ConditionStep::Ptr BindTest(Test test, T value) {
    // An empty test has to be caught in here. The lambda itself is not empty, so the check in
    // ConditionStep::IsDone would let the call through.
    return std::make_shared<ConditionStep>(
        [test = std::move(test), value = std::move(value)] { return !test || test(value); });
}

}  // namespace

ActionStep::Ptr ActionStep::CreateWithText(Delegate<void(const std::string&)> action, std::string text) {
    return CreateWithObject(std::move(action), std::move(text));
}

ActionStep::Ptr ActionStep::CreateWithInt(Delegate<void(int)> action, int value) {
    return CreateWithObject(std::move(action), value);
}

ActionStep::Ptr ActionStep::CreateWithDouble(Delegate<void(double)> action, double value) {
    return CreateWithObject(std::move(action), value);
}

ActionStep::Ptr ActionStep::CreateWithBool(Delegate<void(bool)> action, bool value) {
    return CreateWithObject(std::move(action), value);
}

ConditionStep::Ptr ConditionStep::CreateWithText(Delegate<bool(const std::string&)> test, std::string text) {
    return BindTest(std::move(test), std::move(text));
}

ConditionStep::Ptr ConditionStep::CreateWithInt(Delegate<bool(int)> test, int value) {
    return BindTest(std::move(test), value);
}

ConditionStep::Ptr ConditionStep::CreateWithDouble(Delegate<bool(double)> test, double value) {
    return BindTest(std::move(test), value);
}
