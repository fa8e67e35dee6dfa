#pragma once

#include <optional>
#include <string>

#include "platform/core/math.h"
#include "platform/core/ref.h"

class GameObject;
class Settings;

/// Values behind one flag that says whether any of them has really changed. Only a reader clears it.
class ChangeTracked {
public:
    bool GetChanged() const { return changed; }
    void SetChanged(bool value) { changed = value; }

protected:
    template <class T>
    void Assign(T& field, const T& value) {
        if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
            constexpr float kSmallestSquaredChange = 9.9999994e-11F;
            changed |= glm::dot(field - value, field - value) >= kSmallestSquaredChange;
        } else {
            changed |= field != value;
        }
        field = value;
    }

private:
    bool changed = true;
};

/// General-purpose parameters. What they control is up to whoever reads them.
class ParamRecord : public ChangeTracked {
public:
    bool GetBool1() const { return bool1; }
    void SetBool1(bool value) { Assign(bool1, value); }
    float GetFloat1() const { return float1; }
    void SetFloat1(float value) { Assign(float1, value); }
    float GetFloat2() const { return float2; }
    void SetFloat2(float value) { Assign(float2, value); }
    int GetInt1() const { return int1; }
    void SetInt1(int value) { Assign(int1, value); }
    float GetFloat3() const { return float3; }
    void SetFloat3(float value) { Assign(float3, value); }
    bool GetBool2() const { return bool2; }
    void SetBool2(bool value) { Assign(bool2, value); }
    bool GetBool3() const { return bool3; }
    void SetBool3(bool value) { Assign(bool3, value); }
    bool GetBool4() const { return bool4; }
    void SetBool4(bool value) { Assign(bool4, value); }
    bool GetBool5() const { return bool5; }
    void SetBool5(bool value) { Assign(bool5, value); }
    float GetFloat4() const { return float4; }
    void SetFloat4(float value) { Assign(float4, value); }
    Vec2 GetVector2A() const { return vector2A; }
    void SetVector2A(Vec2 value) { Assign(vector2A, value); }
    Vec3 GetVector3A() const { return vector3A; }
    void SetVector3A(Vec3 value) { Assign(vector3A, value); }
    const Ref<GameObject>& GetObjectRef() const { return objectRef; }
    void SetObjectRef(const Ref<GameObject>& value) { Assign(objectRef, value); }
    bool GetBool6() const { return bool6; }
    void SetBool6(bool value) { Assign(bool6, value); }
    /// None until a text is set, so that setting an empty one counts as a change.
    const std::optional<std::string>& GetText() const { return text; }
    void SetText(const std::optional<std::string>& value) { Assign(text, value); }
    Vec2 GetVector2B() const { return vector2B; }
    void SetVector2B(Vec2 value) { Assign(vector2B, value); }
    Vec2 GetVector2C() const { return vector2C; }
    void SetVector2C(Vec2 value) { Assign(vector2C, value); }
    float GetFloat5() const { return float5; }
    void SetFloat5(float value) { Assign(float5, value); }

    bool Float3Differs() const { return float3Mark != float3; }
    void MarkFloat3(bool keep) {
        if (!keep) float3Mark = float3;
    }

    void Declare(Settings& settings);

private:
    bool bool1 = true;
    float float1 = 0.1F;
    float float2 = 0;
    int int1 = 20;
    float float3 = 1;
    bool bool2 = false;
    bool bool3 = false;
    bool bool4 = false;
    bool bool5 = false;
    float float4 = 0;
    Vec2 vector2A{1, 1};
    Vec3 vector3A;
    Ref<GameObject> objectRef;
    bool bool6 = false;
    std::optional<std::string> text;
    Vec2 vector2B;
    Vec2 vector2C;
    float float5 = 0;
    float float3Mark = 1;
};

/// The record that a preset writes to. It is a record in every way; a preset keeps its own copy as one of these.
class PresetRecord : public ParamRecord {
public:
    PresetRecord() = default;
    explicit PresetRecord(const ParamRecord& source) : ParamRecord(source) {}
};

class ParamEntry : public ChangeTracked {
public:
    bool GetFlag() const { return flag; }
    void SetFlag(bool value) { Assign(flag, value); }
    int GetNumber() const { return number; }
    void SetNumber(int value) { Assign(number, value); }
    bool GetFlag2() const { return flag2; }
    void SetFlag2(bool value) { Assign(flag2, value); }

    void Declare(Settings& settings);

private:
    bool flag = false;
    int number = 20;
    bool flag2 = false;
};

/// What an entry holds, with the same starting values, as plain fields with no change tracking. Nothing uses it yet.
struct PlainParamEntry {
    bool flag = false;
    int number = 20;
    bool flag2 = false;
    bool changed = true;
};

/// A pair of switches for whoever reads presets; both start on.
struct ParamFlagPair {
    bool first = true;
    bool second = true;
};

/// A type of the presets' family that carries nothing.
struct ParamPresetTag {};
