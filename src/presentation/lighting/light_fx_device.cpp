/*
 * Forwards lighting calls to the shared LightFxNative through Guarded, which turns an exception
 * into kFailure, so callers deal in result codes alone. The references and spans of the interface
 * become the pointers and sizes that the native entry points take. GetLightLocation is the one
 * method that answers by itself.
 */
#include "presentation/lighting/light_fx_device.h"

#include "platform/core/service.h"

namespace {

using Result = ILightFxDevice::Result;

template <class EntryPoint, class... Args>
Result Guarded(EntryPoint entryPoint, Args... args) {
    try {
        return (Service<LightFxNative>().*entryPoint)(args...);
    } catch (...) {
        // Resolve throws on each call while the library or the entry point cannot be found, so a
        // machine without desk lights ends up here and the game carries on.
        return ILightFxDevice::kFailure;
    }
}

}  // namespace

Result LightFxDevice::Initialize() {
    return Guarded(&LightFxNative::Initialize);
}

Result LightFxDevice::Release() {
    return Guarded(&LightFxNative::Release);
}

Result LightFxDevice::Reset() {
    return Guarded(&LightFxNative::Reset);
}

Result LightFxDevice::Update() {
    return Guarded(&LightFxNative::Update);
}

Result LightFxDevice::Light(Uint locations, Uint color) {
    return Guarded(&LightFxNative::Light, locations, color);
}

Result LightFxDevice::UpdateDefault() {
    return Guarded(&LightFxNative::UpdateDefault);
}

Result LightFxDevice::GetNumDevices(Uint& count) {
    // Set before the call, so that a caller who ignores the result still reads no devices when the
    // library is absent.
    count = 0;
    return Guarded(&LightFxNative::GetNumDevices, &count);
}

Result LightFxDevice::GetDeviceDescription(Uint device, std::span<char> text, std::uint16_t& type) {
    type = 0;
    return Guarded(&LightFxNative::GetDeviceDescription, device, text.data(), static_cast<Uint>(text.size()), &type);
}

Result LightFxDevice::GetNumLights(Uint device, Uint& count) {
    count = 0;
    return Guarded(&LightFxNative::GetNumLights, device, &count);
}

Result LightFxDevice::GetLightDescription(Uint device, Uint light, std::span<char> text) {
    return Guarded(&LightFxNative::GetLightDescription, device, light, text.data(), static_cast<Uint>(text.size()));
}

Result LightFxDevice::GetLightLocation(Uint /*device*/, Uint /*light*/, Uint& location) {
    // The location is filled in even though the call fails, so the caller never reads an unset
    // value.
    location = kAllLights;
    return kFailure;
}

Result LightFxDevice::GetLightColor(Uint device, Uint light, LightFxColor& color) {
    return Guarded(&LightFxNative::GetLightColor, device, light, &color);
}

Result LightFxDevice::SetLightColor(Uint device, Uint light, LightFxColor& color) {
    return Guarded(&LightFxNative::SetLightColor, device, light, &color);
}
