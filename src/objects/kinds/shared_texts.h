#pragma once

#include "platform/assets/content_name.h"

/// Titles and score captions that machines of several families use.
namespace object_texts {

inline const TextKey kLetLoose{"object.let_loose"};
inline const TextKey kDischarge{"object.discharge"};
inline const TextKey kRecycled{"score.recycled"};

}  // namespace object_texts
