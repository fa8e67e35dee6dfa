#pragma once

/// Says yes on every (limit + 1)-th call.
class StepCounter {
public:
    explicit StepCounter(int limit) : limit(limit) {}

    bool Advance() {
        const bool due = current >= limit;
        current = due ? 0 : current + 1;
        return due;
    }

private:
    int current = 0;
    int limit;
};
