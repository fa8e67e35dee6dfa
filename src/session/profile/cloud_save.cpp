#include "session/profile/cloud_save.h"

#include "platform/core/service.h"

CloudSave& CloudSave::Instance() { return Service<CloudSave>(); }

void CloudSave::Upload() {}  // TODO

void CloudSave::Fetch() {}  // TODO
