#pragma once

#include "platform/assets/content_name.h"

/// Titles and score captions that kinds of several families share. A prefab usually brings a title of its own.
namespace object_texts {

inline const TextKey kTamperTitle{"object.tamper"};
inline const TextKey kOperateTitle{"object.operate"};
inline const TextKey kSwitchOnTitle{"object.start_up"};
inline const TextKey kLetLooseTitle{"object.let_loose"};
inline const TextKey kDischargeTitle{"object.discharge"};
inline const TextKey kSetTrapTitle{"object.set_trap"};
inline const TextKey kReleaseTitle{"object.release"};
inline const TextKey kOverloadPopup{"score.warranty_void"};
inline const TextKey kRecycledPopup{"score.recycled"};

}  // namespace object_texts
