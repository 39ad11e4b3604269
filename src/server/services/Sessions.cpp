/*
 * Opens a session at login and later finds the player behind a signed form. `open` keeps the
 * signature that the token's holder will send, not the token itself, and `signer` compares it with
 * the form's "sign".
 */
#include "server/services/Sessions.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace server {
namespace {

constexpr std::size_t kSignatureDigits = 6;

using Bytes = std::array<unsigned char, 16>;

std::string hex(const Bytes& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string randomToken() {
    Bytes bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no random numbers for a token");
    return hex(bytes);
}

// The first 6 of the 32 lowercase hex digits of the MD5: "abc" gives "900150".
std::string signatureOf(const std::string& text) {
    Bytes digest{};
    if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");
    return hex(digest).substr(0, kSignatureDigits);
}

bool equalInConstantTime(const std::string& a, const std::string& b) {
    // The sizes are compared first because `CRYPTO_memcmp` reads the same number of bytes from
    // both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace

std::string Sessions::open(const std::string& account, PlayerId player, const std::string& gameId) {
    std::string token = randomToken();
    // The game must join the same three texts in this order, with nothing between them, to get the
    // same signature.
    byAccount[account] = {player, signatureOf(account + token + gameId)};
    return token;
}

PlayerId Sessions::signer(const Form& form) const {
    const auto session = byAccount.find(form.text("userID"));
    if (session == byAccount.end() || !equalInConstantTime(session->second.signature, form.text("sign")))
        throw Refusal{Result::BadSignature, "not logged in"};
    return session->second.player;
}

} // namespace server
