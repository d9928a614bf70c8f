// Making secrets, and the forms in which they may be stored.
#pragma once

#include <string>

namespace Cloud {

// 256 random bits in hexadecimal.
std::string NewToken();
// Tokens are too random to be guessed, so a fast hash hides them well enough.
std::string HashToken(const std::string& token);
// Argon2id.
std::string HashPassword(const std::string& password);
bool IsPasswordOf(const std::string& hash, const std::string& password);

} // namespace Cloud
