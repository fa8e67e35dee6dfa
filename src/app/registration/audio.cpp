/*
 * Installs the test for sound names: a name passes if sounds::Find has an entry for it.
 */
#include "app/registration/registration.h"
#include "audio/sounds.h"
#include "platform/assets/content_name.h"
#include "platform/core/service.h"

void RegisterAudio(ComponentRegistry& /*components*/) {
    Service<ContentNames>().SetTest(NameKind::Sound,
                                    [](std::string_view name) { return sounds::Find(name) != nullptr; });
}
