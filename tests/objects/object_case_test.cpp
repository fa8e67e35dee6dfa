/*
 * Hands each parameter of the suite to the fixture's own check.
 */
#include "support/object_case.h"

TEST_P(ObjectCaseTest, Plays) {
    Check(GetParam());
}
