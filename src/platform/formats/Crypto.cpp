/*
 * Wraps OpenSSL and GLib so that bytes go in and out as strings. Encryption and decryption share
 * RunAes and differ only in the direction they give it. Where the length of a result is not known
 * beforehand, a string is sized for the longest one and then cut to what was written.
 */
#include "platform/formats/Crypto.h"

#include <glib.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>
#include <stdexcept>

namespace platform::Crypto {
namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kBlockSize = 16;

// EVP_CipherInit_ex takes these values as they are: 1 encrypts and 0 decrypts.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::optional<std::string> RunAes(Direction direction, std::string_view input, std::string_view key,
                                  std::string_view initVector) {
    // OpenSSL gets bare pointers and would read 32 and 16 bytes from them, however short the views
    // are.
    if (key.size() != kKeySize || initVector.size() != kBlockSize) {
        throw std::invalid_argument("AES-256 needs a key of 32 bytes and an initialisation vector of 16");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so both 16 and 20 bytes encrypt to 32; one spare block is
    // enough.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(initVector), direction) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Sha1(std::string_view bytes) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    SHA1(In(bytes), bytes.size(), Out(digest));
    return digest;
}

std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view initVector) {
    // No content of `plain` is invalid, so only a failure inside OpenSSL gets here without a
    // value, and it throws std::bad_optional_access.
    return RunAes(kEncrypt, plain, key, initVector).value();
}

std::optional<std::string> DecryptAes(std::string_view cipher, std::string_view key, std::string_view initVector) {
    return RunAes(kDecrypt, cipher, key, initVector);
}

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes, or part of them, become 4 characters, and EVP_EncodeBlock adds a NUL. So 5
    // bytes need 7 / 3 * 4 + 1 = 9, of which the resize keeps 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                                  EVP_ENCODE_CTX_free);
    std::string bytes(text.size(), '\0');
    int body = 0;
    int tail = 0;
    EVP_DecodeInit(context.get());
    // Both calls return -1 on failure, while 0 is a success. The final one rejects a last group of
    // fewer than 4 characters.
    if (EVP_DecodeUpdate(context.get(), Out(bytes), &body, In(text), static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(context.get(), Out(bytes) + body, &tail) < 0) {
        return std::nullopt;
    }
    bytes.resize(body + tail);
    return bytes;
}

bool IsUtf8(std::string_view bytes) {
    return g_utf8_validate_len(bytes.data(), bytes.size(), nullptr);
}

}  // namespace platform::Crypto
