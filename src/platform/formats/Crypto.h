/// Digests, the block cipher and Base64. Bytes travel in strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::Crypto {

/// 20 bytes.
std::string Sha1(std::string_view bytes);

/// AES-256 in CBC mode with PKCS#7 padding. The key has 32 bytes and the initialisation vector 16.
std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view initVector);
/// None when the length or the padding is wrong.
std::optional<std::string> DecryptAes(std::string_view cipher, std::string_view key, std::string_view initVector);

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// None when the text is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// Whether the bytes are UTF-8 text. What a wrong key or a damaged block deciphers to almost never is.
bool IsUtf8(std::string_view bytes);

}  // namespace platform::Crypto
