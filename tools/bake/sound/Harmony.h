#pragma once

#include <string_view>
#include <vector>

namespace bake::sound {

constexpr int kOctave = 12;

/// The pitch of a note such as `A4` (69), `F#5` or `Bb2`.
int pitchOf(std::string_view name);

/// A chord symbol such as `Am`, `G7` or `D/F#`, from which an accompaniment takes its notes.
class Chord {
public:
    explicit Chord(std::string_view symbol);

    /// The `n`th of its notes (from 1), counted upward from `floor`. Counting from one floor keeps the voices close.
    int tone(int n, int floor) const;
    /// The lowest of its bass notes from `floor` up.
    int bass(int floor) const;
    /// The first third above the bass note.
    int third(int floor) const;
    int fifth(int floor) const;

private:
    std::vector<int> pitchClasses; ///< root, third, fifth, then any others
    int bassClass = 0;
};

} // namespace bake::sound
