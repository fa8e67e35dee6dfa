#include "input/touch/touch_controls.h"

#include "platform/core/service.h"

namespace {

struct TouchInProgress {
    bool busy = false;
};

}  // namespace

bool TouchControls::IsBusy() {
    return Service<TouchInProgress>().busy;
}

void TouchControls::SetBusy(bool busy) {
    Service<TouchInProgress>().busy = busy;
}

void TouchControls::ProcessSchemeA() {}  // TODO

void TouchControls::ProcessSchemeB() {}  // TODO
