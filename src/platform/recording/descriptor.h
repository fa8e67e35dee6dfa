/*
 * Passes a file descriptor from owner to owner and closes it when the last one ends, with -1
 * standing for none.
 */
#pragma once

#include <unistd.h>

#include <utility>

/// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        // The old number leaves with `other`, whose destructor closes it.
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    int Get() const { return number; }

private:
    int number;
};
