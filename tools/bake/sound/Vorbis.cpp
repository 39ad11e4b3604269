/*
 * Encodes a signal as Ogg Vorbis in memory, through libsndfile's virtual file interface. The
 * encoder appends to a string until the file is closed; then each page gets a fixed serial number
 * and a new checksum, so that equal signals give equal bytes.
 */
#include "bake/sound/Vorbis.h"

#include "bake/core/Error.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdint>

namespace bake::sound {
namespace {

constexpr double kQuality = 0.5;
constexpr size_t kFramesPerWrite = 4096; ///< the encoder takes stack in proportion

std::string& bytesAt(void* user) {
    return *static_cast<std::string*>(user);
}

/// An Ogg stream is only ever appended to, so its end is also its position.
SF_VIRTUAL_IO appendingToString() {
    const auto end = [](void* user) { return sf_count_t(bytesAt(user).size()); };
    // A seek moves nothing and answers with the end, which holds only as long as the encoder does
    // not go back to overwrite.
    return {.get_filelen = end,
            .seek = [](sf_count_t, int, void* user) { return sf_count_t(bytesAt(user).size()); },
            .write =
                [](const void* data, sf_count_t count, void* user) {
                    bytesAt(user).append(static_cast<const char*>(data), count);
                    return count;
                },
            .tell = end};
}

uint32_t pageChecksum(std::string_view page) {
    constexpr uint32_t kPolynomial = 0x04c11db7;
    uint32_t sum = 0;
    for (uint8_t byte : page) {
        // Bytes enter at the top and bits leave there, with a start value of 0 and no final
        // inversion. Ogg requires this form of the checksum, which differs from the common CRC-32
        // of zip files.
        sum ^= uint32_t(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ (sum >> 31 ? kPolynomial : 0);
    }
    return sum;
}

/// libsndfile numbers each stream at random and has no setting for it.
void fixSerialNumber(std::string& bytes) {
    // Offsets in an Ogg page (RFC 3533).
    constexpr size_t kSerial = 14, kChecksum = 22, kSegmentCount = 26, kSegmentSizes = 27;
    const auto store = [&](size_t at, uint32_t word) {
        // Ogg stores its numbers with the lowest byte first, whatever the machine's own order.
        for (int i = 0; i < 4; ++i) bytes[at + i] = char(word >> 8 * i);
    };
    for (size_t page = 0, size = 0; page < bytes.size(); page += size) {
        const uint8_t segments = bytes[page + kSegmentCount];
        // A page is its header, one size byte per segment, and the segments. Two segments of 255
        // and 10 bytes make 27 + 2 + 265 = 294.
        size = kSegmentSizes + segments;
        for (size_t i = 0; i < segments; ++i) size += uint8_t(bytes[page + kSegmentSizes + i]);
        store(page + kSerial, 1);
        // The checksum covers the whole page with its own field set to 0, so the serial number and
        // this zero must be in place before it is computed.
        store(page + kChecksum, 0);
        store(page + kChecksum, pageChecksum(std::string_view(bytes).substr(page, size)));
    }
}

} // namespace

std::string encodeVorbis(const Signal& signal) {
    std::string bytes;
    SF_VIRTUAL_IO io = appendingToString();
    SF_INFO format{.samplerate = kSampleRate, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &format, &bytes);
    if (!file) fail("cannot encode Ogg Vorbis: {}", sf_strerror(nullptr));

    double quality = kQuality;
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    size_t written = 0;
    // The encoder reads frames as interleaved floats, so `Frame` must stay two floats, left before
    // right.
    for (size_t at = 0; at < signal.size(); at += kFramesPerWrite)
        written += sf_writef_float(file, &signal[at].left, std::min(kFramesPerWrite, signal.size() - at));
    // Closing writes out the last pages, so it must come before the serial numbers are fixed. It
    // is tested first so that the file is closed even if frames are missing.
    if (sf_close(file) != 0 || written != signal.size()) fail("the Ogg Vorbis encoder gave up");

    fixSerialNumber(bytes);
    return bytes;
}

} // namespace bake::sound
