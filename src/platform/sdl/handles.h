/*
 * Ties each of several SDL object types to its own release call through one overloaded deleter, so
 * that a unique_ptr can own them.
 */
#pragma once

#include <SDL.h>

#include <memory>

/// Frees whatever SDL hands out.
struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
    void operator()(SDL_Sensor* sensor) const { SDL_SensorClose(sensor); }
};

// A T that has no overload above fails to compile.
template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;
