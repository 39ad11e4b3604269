/*
 * Damages texts and files with random choices from a Dice, so that the same seed and input give
 * the same result. mutateFile looks at the first bytes and hands the contents to the mutation for
 * that format, with mutateBytes as the fallback; mutateForm does the same for the value of one
 * form field. The absurd numbers and texts are the shared stock from which the mutations here and
 * those for JSON draw.
 */
#include "fuzz/Mutations.h"

#include <fmt/format.h>
#include <zlib.h>

#include <ranges>
#include <vector>

using namespace std::string_view_literals;

namespace fuzz {
namespace {

// clang-format off
constexpr std::string_view kNumbers[] = {
    "0", "1", "-1", "2", "3", "4", "5", "6", "9", "20", "21", "100", "-100", "255", "1000", "65536", "1000000",
    "9999999", "-9999999", "999999999", "1000000000", "2147483646", "2147483647", "2147483647", "-2147483648",
    "2147483648", "4294967295", "18446744073709551616", "0.5", "-0.0", "1e-40", "1e30", "-3e38", "1e308",
    "1.00000000001e-2147483639"};

// The text with a zero byte needs its sv suffix: made from a plain literal, the view would end at
// the zero.
constexpr std::string_view kTexts[] = {
    "", " ", "\n", "\xff\xfe", "\xe6\x98", "a\xe6", "\xed\xa0\x80", "\xf0\x9f\x90\x89", "a\0b"sv, "%s%n", "{}{", "a&b=c",
    "../../version.plist", "/dev/zero", "'; DROP TABLE players; --", "nan", "inf"};
// clang-format on

void writeBigEndian(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
    // Writes the lowest `size` bytes, highest first: 5000 in two bytes is 0x13 0x88, and
    // 0x7fffffff is cut to 0xffff.
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> 8 * (size - 1 - i));
}

std::uint32_t absurdSide(Dice& dice) {
    constexpr std::uint32_t kSides[] = {0, 1, 7, 5000, 20'000, 65'000, 0x7fffffff};
    return dice.pick(kSides);
}

/// The decoder checks the header's sum, so that is forged too.
std::string resizePng(std::string png, Dice& dice) {
    // Offsets in a PNG whose header chunk comes first, as the format demands. The sum covers the
    // chunk's type and data, the 17 bytes from 12 to 28, so it is computed after both sides are
    // written.
    constexpr std::size_t kChunk = 12, kWidth = 16, kHeight = 20, kSum = 29;
    writeBigEndian(png, kWidth, absurdSide(dice), 4);
    if (dice.oneIn(2)) writeBigEndian(png, kHeight, absurdSide(dice), 4);
    writeBigEndian(png, kSum, crc32(0, reinterpret_cast<const Bytef*>(&png[kChunk]), kSum - kChunk), 4);
    return png;
}

std::string resizeJpeg(std::string jpeg, Dice& dice) {
    // Offsets from the baseline frame marker, past its length and precision. A picture without
    // that marker is returned unchanged.
    constexpr std::size_t kHeight = 5, kWidth = 7;
    if (const auto frame = jpeg.find("\xff\xc0"); frame != jpeg.npos)
        for (const std::size_t field : {kHeight, kWidth}) writeBigEndian(jpeg, frame + field, absurdSide(dice), 2);
    return jpeg;
}

} // namespace

std::string absurdNumber(Dice& dice) {
    return std::string(dice.pick(kNumbers));
}

std::string absurdText(Dice& dice) {
    if (!dice.oneIn(4)) return std::string(dice.pick(kTexts));
    std::string text;
    const std::string_view letter = dice.oneIn(2) ? "长" : "x";
    // The Chinese letter takes three bytes in UTF-8, so 20,000 of them make 60,000 bytes.
    for (std::size_t count = dice.oneIn(2) ? 50 : 20'000; count > 0; --count) text += letter;
    return text;
}

std::string mutateBytes(std::string bytes, Dice& dice) {
    constexpr std::size_t kHeaderBytes = 400;
    // Stops once a cut has emptied the text, because the edits below need a byte at `at`.
    for (std::size_t edits = 1 + dice.below(4); edits > 0 && !bytes.empty(); --edits) {
        // One edit in three is aimed at the start, where a large file would otherwise hardly be
        // hit.
        const std::size_t at = dice.below(dice.oneIn(3) ? std::min(bytes.size(), kHeaderBytes) : bytes.size());
        switch (dice.below(6)) {
        case 0: bytes.resize(at); break;
        case 1: bytes.erase(at, dice.below(20)); break;
        case 2: bytes.insert(at, bytes.substr(dice.below(bytes.size()), dice.below(200))); break;
        case 3: bytes.insert(at, absurdText(dice)); break;
        default: bytes[at] = static_cast<char>(dice.roll());
        }
    }
    return bytes;
}

std::string mutateNumbers(std::string text, Dice& dice) {
    constexpr char kDigits[] = "0123456789";
    for (std::size_t edits = 1 + dice.below(4); edits > 0; --edits) {
        // The search starts anywhere, perhaps inside a number: from the third digit of 1234, only
        // 34 is replaced. Signs and points stay. With no digit ahead the edit is skipped, and a
        // run that reaches the end is replaced up to there.
        const std::size_t at = text.find_first_of(kDigits, dice.below(text.size()));
        if (at != text.npos) text.replace(at, text.find_first_not_of(kDigits, at) - at, absurdNumber(dice));
    }
    return text;
}

std::string mutateForm(const std::string& form, Dice& dice) {
    std::vector<std::string> fields;
    for (const auto field : std::views::split(form, '&')) fields.emplace_back(field.begin(), field.end());
    if (fields.empty() || dice.oneIn(8)) return mutateBytes(form, dice);

    // The signature comes first, and damage to it hides all the rest.
    std::string& field = fields[std::max(dice.below(fields.size()), dice.below(fields.size() + 1) % fields.size())];
    // The name keeps its equals sign: sign=abc splits into sign= and abc. Without one, find gives
    // npos, the sum wraps to 0, and the whole field counts as the value.
    const std::string name = field.substr(0, field.find('=') + 1);
    const std::string value = field.substr(name.size());
    switch (dice.below(8)) {
    case 0: field.clear(); break;
    // Sends the field twice, the absurd value before the real one.
    case 1: field = name + absurdNumber(dice) + '&' + field; break;
    case 2: field = name + absurdText(dice); break;
    default: field = name + (value.starts_with('{') ? mutateJson(value, dice) : absurdNumber(dice));
    }
    return fmt::format("{}", fmt::join(fields, "&"));
}

std::string mutateFile(const std::string& bytes, Dice& dice) {
    if (dice.oneIn(5)) return mutateBytes(bytes, dice);
    if (bytes.starts_with('{')) return mutateJson(bytes, dice);
    if (bytes.starts_with('<')) return mutateXml(bytes, dice);
    if (bytes.starts_with("info ")) return mutateNumbers(bytes, dice);
    // Half of the pictures fall through to mutateBytes, so that their compressed data is damaged
    // too.
    if (bytes.starts_with("\x89PNG") && dice.oneIn(2)) return resizePng(bytes, dice);
    if (bytes.starts_with("\xff\xd8") && dice.oneIn(2)) return resizeJpeg(bytes, dice);
    return mutateBytes(bytes, dice);
}

} // namespace fuzz
