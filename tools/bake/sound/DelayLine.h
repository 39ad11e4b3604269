#pragma once

#include <cstddef>
#include <vector>

namespace bake::sound {

/// Gives back each sample a fixed number of frames later.
class DelayLine {
public:
    explicit DelayLine(size_t frames) : samples(frames) {}

    float oldest() const { return samples[position]; }
    void push(float sample) {
        samples[position] = sample;
        if (++position == samples.size()) position = 0;
    }

private:
    std::vector<float> samples;
    size_t position = 0;
};

} // namespace bake::sound
