#pragma once

namespace game {

/// The two seconds in which a results screen counts its figures up from zero.
/// It counts frames rather than adding steps, so every figure lands exactly on its total.
class CountUp {
public:
    static constexpr int kFrames = 120;

    void step() { frame += isOver() ? 0 : 1; }
    bool hasStarted() const { return frame > 0; }
    bool isOver() const { return frame == kFrames; }
    /// The part of `total` that has been counted so far.
    float of(float total) const { return isOver() ? total : total * static_cast<float>(frame) / kFrames; }

private:
    int frame = 0;
};

} // namespace game
