#pragma once

#include <string>
#include <string_view>

/// The intros by index. An index that has none stands for the first.
class IntroCatalog {
public:
    static constexpr int kCount = 17;

    /// Puts the scripts behind the intros' prefab names.
    static void Install();

    /// Its file in content/intros, which also names its texts.
    static std::string_view GetScript(int index);
    static std::string GetPrefab(int index);
    /// The picture that would stand in for every speaker, if the portraits had one of this name.
    static std::string GetLevelText(int index);
    /// In seconds.
    static float GetDuration(int index);
};
