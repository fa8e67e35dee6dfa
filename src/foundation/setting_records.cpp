/*
 * Carries single settings between memory and the key-value store, or a file of its own for
 * SecretSetting. Loading an int, string or bool drops an entry of the wrong form, takes the stored
 * value or the fallback, and writes the result back. The Save methods of those three only set the
 * entry; StoredFlag also saves the whole store.
 */
#include "foundation/setting_records.h"

#include "foundation/util/text_util.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/services/files.h"
#include "platform/services/key_value_store.h"

namespace {

KeyValueStore& Store() {
    return KeyValueStore::GetInstance();
}

void DiscardUnreadable(std::string_view key) {
    // A missing entry is the normal first run, so only one that exists and can't be read is warned
    // about.
    if (!Store().HasKey(key)) return;
    Log::Warning("The setting {} is unreadable and goes back to its default", key);
    Store().DeleteKey(key);
}

}  // namespace

void IntSetting::Load(int fallback) {
    if (!Store().FindInt(key)) DiscardUnreadable(key);
    value = Store().GetInt(key, fallback);
    Save();
}

void IntSetting::Save() const {
    Store().SetInt(key, value);
}

void IntSetting::Parse(std::string_view text) {
    value = TextUtil::ParseInt(text);
}

void StringSetting::Load(std::string_view fallback) {
    if (!Store().FindString(key)) DiscardUnreadable(key);
    value = Store().GetString(key, fallback);
    Save();
}

void StringSetting::Save() const {
    Store().SetString(key, value);
}

void BoolSetting::Load(bool fallback) {
    // The fallback goes in first, because a refused Parse leaves the value as it is.
    value = fallback;
    if (!Parse(Store().GetString(key))) DiscardUnreadable(key);
    Save();
}

void BoolSetting::Save() const {
    Store().SetString(key, GetText());
}

bool BoolSetting::Parse(std::string_view text) {
    if (text != kTrueText && text != kFalseText) return false;
    value = text == kTrueText;
    return true;
}

void SecretSetting::Load() {
    try {
        // A missing file counts as empty text. If the read throws, both fields keep what they had.
        value = saved = Service<Files>().Read(fileName).value_or("");
    } catch (const FileError& failure) {
        Log::Warning("{}", failure.what());
    }
}

void SecretSetting::Save() {
    if (value == saved) return;
    try {
        Service<Files>().Replace(fileName, value);
        // Set only after Replace has succeeded, so after a failure the next Save tries again.
        saved = value;
    } catch (const FileError& failure) {
        Log::Warning("{}", failure.what());
    }
}

bool StoredFlag::Get() const {
    if (!Store().HasKey(key)) Set(fallback);
    // Only 1 means yes; a stored 2 reads as no.
    return Store().GetInt(key) == 1;
}

void StoredFlag::Set(bool on) const {
    Store().SetInt(key, on ? 1 : 0);
    Store().Save();
}
