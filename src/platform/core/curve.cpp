/*
 * Evaluates keyframed curves and reads them from content. ReadSetting turns each list item into a
 * key, derives the slopes the short form leaves out and passes the keys to the constructor, which
 * stores them as a shared, immutable vector. Evaluate then finds the segment around a time and
 * blends its two keys. It relies on strictly rising times, which ReadSetting enforces and the
 * constructor does not check.
 */
#include "platform/core/curve.h"

#include <algorithm>

#include "platform/assets/node.h"

Curve::Curve(std::vector<Key> keys) {
    // An empty list leaves the pointer null, so a curve that has a vector has at least one key.
    if (!keys.empty()) this->keys = std::make_shared<const std::vector<Key>>(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (!keys) return 0;
    // Strictly later, so at a key's exact time that key is the left end and `span` stays above 0.
    const auto next = std::find_if(keys->begin(), keys->end(), [time](const Key& key) { return key.time > time; });
    if (next == keys->begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys->end()) return last.value;

    // A cubic Hermite segment.
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    const float ease = t * t * (3 - 2 * t);
    const float slopes = t * (1 - t) * ((1 - t) * last.slopeOut - t * next->slopeIn);
    // With keys (0, 0) and (2, 10) and both slopes 5, time 0.5 gives t = 0.25, ease = 0.15625 and
    // slopes = 0.46875, so 1.5625 + 0.9375 = 2.5, which is on the straight line.
    return last.value + (next->value - last.value) * ease + span * slopes;
}

void ReadSetting(const Node& node, Curve& value) {
    std::vector<Curve::Key> keys;
    bool lastWasPlain = false;
    for (const Node& item : node.Items()) {
        const std::span<const Node> numbers = item.Items();
        const bool plain = numbers.size() == 2;
        if (!plain && numbers.size() != 4) item.Fail("a key is [time, value] or [time, value, slopeIn, slopeOut]");
        Curve::Key key{numbers[0].Float(), numbers[1].Float()};
        if (!plain) {
            key.slopeIn = numbers[2].Float();
            key.slopeOut = numbers[3].Float();
        }
        if (!keys.empty()) {
            if (key.time <= keys.back().time) item.Fail("keys must be in order of time");
            const float slope = (key.value - keys.back().value) / (key.time - keys.back().time);
            // A plain key's outgoing slope is known only once the next key has been read, so it is
            // filled in one step late.
            if (lastWasPlain) keys.back().slopeOut = slope;
            if (plain) key.slopeIn = slope;
        }
        keys.push_back(key);
        lastWasPlain = plain;
    }
    value = Curve(std::move(keys));
}
