/*
 * Hands the fields of records and entries to the settings under fixed names. The fields are passed
 * directly rather than through their setters, so nothing here goes through Assign or raises the
 * change flag.
 */
#include "foundation/presets/param_record.h"

#include "platform/assets/settings.h"

// The change flag and float3Mark are not declared, so they stay out of the settings.
void ParamRecord::Declare(Settings& settings) {
    settings.Add("bool1", bool1);
    settings.Add("float1", float1);
    settings.Add("float2", float2);
    settings.Add("int1", int1);
    settings.Add("float3", float3);
    settings.Add("bool2", bool2);
    settings.Add("bool3", bool3);
    settings.Add("bool4", bool4);
    settings.Add("bool5", bool5);
    settings.Add("float4", float4);
    settings.Add("vector2A", vector2A);
    settings.Add("vector3A", vector3A);
    settings.Add("objectRef", objectRef);
    settings.Add("bool6", bool6);
    settings.Add("text", text);
    settings.Add("vector2B", vector2B);
    settings.Add("vector2C", vector2C);
    settings.Add("float5", float5);
}

void ParamEntry::Declare(Settings& settings) {
    settings.Add("flag", flag);
    settings.Add("number", number);
    settings.Add("flag2", flag2);
}
