#pragma once

#include <span>

#include "presentation/lighting/light_fx_native.h"

/// The lights on the player's desk. Light and SetLightColor take effect with the next Update.
class ILightFxDevice {
public:
    using Uint = std::uint32_t;
    using Result = std::uint32_t;

    static constexpr Result kSuccess = 0;
    static constexpr Result kFailure = 1;
    static constexpr Uint kAllLights = 0x07FFFFFF;

    virtual ~ILightFxDevice() = default;

    virtual Result Initialize() = 0;
    virtual Result Release() = 0;
    virtual Result Reset() = 0;
    virtual Result Update() = 0;
    /// The colour is 0xFFrrggbb, or 0 for off.
    virtual Result Light(Uint locations, Uint color) = 0;
    virtual Result UpdateDefault() = 0;
    virtual Result GetNumDevices(Uint& count) = 0;
    virtual Result GetDeviceDescription(Uint device, std::span<char> text, std::uint16_t& type) = 0;
    virtual Result GetNumLights(Uint device, Uint& count) = 0;
    virtual Result GetLightDescription(Uint device, Uint light, std::span<char> text) = 0;
    virtual Result GetLightLocation(Uint device, Uint light, Uint& location) = 0;
    virtual Result GetLightColor(Uint device, Uint light, LightFxColor& color) = 0;
    virtual Result SetLightColor(Uint device, Uint light, LightFxColor& color) = 0;
};

/// Passes each call to the library, and quietly answers kFailure where there is none.
class LightFxDevice final : public ILightFxDevice {
public:
    Result Initialize() override;
    Result Release() override;
    Result Reset() override;
    Result Update() override;
    Result Light(Uint locations, Uint color) override;
    Result UpdateDefault() override;
    Result GetNumDevices(Uint& count) override;
    Result GetDeviceDescription(Uint device, std::span<char> text, std::uint16_t& type) override;
    Result GetNumLights(Uint device, Uint& count) override;
    Result GetLightDescription(Uint device, Uint light, std::span<char> text) override;
    /// Always fails, without asking the library.
    Result GetLightLocation(Uint device, Uint light, Uint& location) override;
    Result GetLightColor(Uint device, Uint light, LightFxColor& color) override;
    Result SetLightColor(Uint device, Uint light, LightFxColor& color) override;
};
