#pragma once

#include <cstdint>
#include <map>
#include <string>

/// The library's colour record.
struct LightFxColor {
    std::uint8_t red = 0, green = 0, blue = 0, brightness = 0;

    bool operator==(const LightFxColor&) const = default;
};

/// The entry points of the desk lighting library, each looked up when it is first called. One that cannot be found
/// throws, and is looked up again the next time.
class LightFxNative {
public:
    using Uint = std::uint32_t;

    /// A name for the system's loader to find, or a path.
    std::string libraryName = "libLightFX.so";

    Uint Initialize() { return Call("LFX_Initialize"); }
    Uint Release() { return Call("LFX_Release"); }
    Uint Reset() { return Call("LFX_Reset"); }
    Uint Update() { return Call("LFX_Update"); }
    Uint Light(Uint locations, Uint color) { return Call("LFX_Light", locations, color); }
    Uint UpdateDefault() { return Call("LFX_UpdateDefault"); }
    Uint GetNumDevices(Uint* count) { return Call("LFX_GetNumDevices", count); }
    Uint GetDeviceDescription(Uint device, char* text, Uint size, std::uint16_t* type) {
        return Call("LFX_GetDeviceDescription", device, text, size, type);
    }
    Uint GetNumLights(Uint device, Uint* count) { return Call("LFX_GetNumLights", device, count); }
    Uint GetLightDescription(Uint device, Uint light, char* text, Uint size) {
        return Call("LFX_GetLightDescription", device, light, text, size);
    }
    Uint GetLightLocation(Uint device, Uint light, Uint* location) {
        return Call("LFX_GetLightLocation", device, light, location);
    }
    Uint GetLightColor(Uint device, Uint light, LightFxColor* color) {
        return Call("LFX_GetLightColor", device, light, color);
    }
    Uint SetLightColor(Uint device, Uint light, LightFxColor* color) {
        return Call("LFX_SetLightColor", device, light, color);
    }

private:
    template <class... Args>
    Uint Call(const char* name, Args... args) {
        return reinterpret_cast<Uint (*)(Args...)>(Resolve(name))(args...);
    }
    void* Resolve(const char* name);

    // Never closed: the lights stay initialised for the life of the process.
    void* library = nullptr;
    std::map<std::string, void*> addresses;
};
