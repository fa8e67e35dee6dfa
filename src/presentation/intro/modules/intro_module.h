#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/callback.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"

class GameObject;

/// What the intro modules share. Each module has one done flag: its operation lowers it, and whatever finishes first
/// raises it, so plays that overlap cannot be told apart.
namespace intro_module {

template <class T>
using Table = std::map<std::string, Ref<T>, std::less<>>;

constexpr std::string_view kSeparators = " ,\n";
constexpr std::string_view kListSeparators = " ,;\n";

enum class Empty { Drop, Keep };
std::vector<std::string> Split(std::string_view text, std::string_view separators, Empty empty = Empty::Drop);

/// Acts on the named entries in turn. An unknown or destroyed one ends the call as done, so that no task waits for
/// ever. The log line of an unknown name ends with `asked`.
template <class T, class Action>
void ForEachNamed(const Table<T>& table, const std::vector<std::string>& names, std::string_view what, bool& done,
                  Action act, std::string_view asked = {}) {
    done = false;
    for (const std::string& name : names) {
        const auto found = table.find(name);
        if (found == table.end()) Log::Warning("The intro has no {} {}{}", what, name, asked);
        if (found == table.end() || !found->second) {
            done = true;
            return;
        }
        act(found->second);
    }
}

/// In frames.
struct Fade {
    int length = 0;
    int delay = 0;
};

// Each shows the object first and leaves it opaque; one that has faded out is hidden. Without an object nothing
// follows.
void FadeIn(const Ref<GameObject>& object, Fade fade, Callback then);
void FadeOut(const Ref<GameObject>& object, Fade fade, Callback then);
void FadeInThenOut(const Ref<GameObject>& object, Fade in, Fade out, Callback then);

}  // namespace intro_module
