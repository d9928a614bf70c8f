/*
 * Wraps libsodium for making and hashing secrets; sodium_init must have run first.
 */
#include "Secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace Cloud {
namespace {

using Bytes = std::array<unsigned char, 32>;

// Two digits per byte, so 10 becomes 0a and 32 bytes always give 64 characters.
std::string Hex(const Bytes& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

} // namespace

std::string NewToken() {
    Bytes bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes);
}

// No salt or key goes in, so the same token always gives the same hash and can be found by an
// equality test in SQL.
std::string HashToken(const std::string& token) {
    Bytes hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return Hex(hash);
}

// The result carries its own random salt and cost settings, so hashing a password twice gives two
// different strings, and comparing them is left to IsPasswordOf.
std::string HashPassword(const std::string& password) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("out of memory while hashing a password");
    }
    return hash.data();
}

bool IsPasswordOf(const std::string& hash, const std::string& password) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace Cloud
