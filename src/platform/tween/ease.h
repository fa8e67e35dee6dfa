#pragma once

#include "platform/core/named_enum.h"

NAMED_ENUM(Ease, Linear = 0,
           InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
           InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
           InBounce, OutBounce, InOutBounce);

/// Maps progress from 0 to 1 onto the curve, which starts at 0 and ends at 1.
float Eased(Ease ease, float progress);
