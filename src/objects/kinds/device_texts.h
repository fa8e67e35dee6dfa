#pragma once

#include "platform/assets/content_name.h"

/// Texts that several kinds share. A prefab usually brings a title of its own.
namespace device_texts {

inline const TextKey kTamperTitle{"object.tamper"};
inline const TextKey kOperateTitle{"object.operate"};
inline const TextKey kSwitchOnTitle{"object.start_up"};
inline const TextKey kOverloadPopup{"score.warranty_void"};

}  // namespace device_texts
