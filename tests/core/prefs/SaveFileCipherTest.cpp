// The save file against its format as written down: a cipher derived step by step from that description, with other
// tools than the game's own, reads our file, and makes a file that the game must load.

#include <glib.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <memory>

#include "core/prefs/PPrefWrapper.h"
#include "core/prefs/PemberPrefs.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace game {
namespace {

namespace Files = platform::Files;
using testing::ElementsAre;

/// The password that saves have always been made with.
constexpr std::string_view kPassword = "plinskavet";

/// AES-256-CBC over whole blocks, with PKCS#7 padding added and checked here rather than by the library.
class DescribedCipher {
public:
    explicit DescribedCipher(std::string_view password) {
        // SHA-1 of the password, then 98 more times of the digest: 99 digests in all.
        std::string digest = Sha1(password);
        for (int i = 0; i < 98; ++i) digest = Sha1(digest);
        // The key is the first 32 bytes of block 0 (no prefix) and block 1 (prefix "1").
        _key = (Sha1(digest) + Sha1("1" + digest)).substr(0, kKeyBytes);
    }

    // Each call starts from the same initialization vector, so equal texts give equal lines. That
    // is what allows a comparison with the game's file line by line.
    std::string Encipher(std::string_view text) const {
        // Between 1 and 16 bytes are added, each holding that number. "INT" gets 13 bytes of value
        // 13, while an empty text or one of exactly 16 bytes gets a whole block more.
        const auto padding = static_cast<char>(kBlock - text.size() % kBlock);
        const std::string plain = std::string(text) + std::string(static_cast<size_t>(padding), padding);
        const std::string cipher = RunAes(plain, true);
        // GLib allocates the text, so it must be released with g_free; the pointer does so once
        // the return value has been copied.
        const std::unique_ptr<gchar, decltype(&g_free)> line(g_base64_encode(Bytes(cipher), cipher.size()), g_free);
        return line.get();
    }

    /// None when the line is no Base64, no whole number of blocks, or its padding is wrong.
    std::optional<std::string> Decipher(const std::string& line) const {
        gsize length = 0;
        const std::unique_ptr<guchar, decltype(&g_free)> bytes(g_base64_decode(line.c_str(), &length), g_free);
        const std::string cipher(reinterpret_cast<const char*>(bytes.get()), length);
        // An empty result must be refused here, because plain.back() below needs at least one
        // byte.
        if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
        const std::string plain = RunAes(cipher, false);
        const auto padding = static_cast<unsigned char>(plain.back());
        // The last byte can be as high as 255, more than a one-block text holds. Taking off at
        // most 16 keeps the length from wrapping around, and the check below still refuses the
        // line.
        const std::string_view text =
            std::string_view(plain).substr(0, plain.size() - std::min<size_t>(padding, kBlock));
        if (padding < 1 || padding > kBlock || plain.substr(text.size()) != std::string(padding, plain.back())) {
            return std::nullopt;
        }
        return std::string(text);
    }

private:
    static constexpr size_t kBlock = 16;
    // A SHA-1 digest has 20 bytes, so the key is the whole of the first block and 12 bytes of the
    // second.
    static constexpr size_t kKeyBytes = 32;
    static constexpr std::string_view kInitVector = "q7wmte2rx8nv3pyu";

    static const unsigned char* Bytes(const std::string& text) {
        return reinterpret_cast<const unsigned char*>(text.data());
    }

    static std::string Sha1(std::string_view bytes) {
        const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> sum(g_checksum_new(G_CHECKSUM_SHA1),
                                                                         g_checksum_free);
        g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(bytes.data()), static_cast<gssize>(bytes.size()));
        std::string digest(20, '\0');
        // GLib reads the buffer's size from this variable and writes back the number of bytes it
        // stored.
        gsize length = digest.size();
        g_checksum_get_digest(sum.get(), reinterpret_cast<guint8*>(digest.data()), &length);
        return digest;
    }

    std::string RunAes(const std::string& input, bool encipher) const {
        const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                      EVP_CIPHER_CTX_free);
        const std::string iv(kInitVector);
        std::string output(input.size(), '\0');
        int length = 0;
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(_key), Bytes(iv), encipher);
        // Padding can be turned off once the cipher is set up. With it on, deciphering would hold
        // back the last block; with it off, one update returns as many bytes as it was given and
        // no final call is needed.
        EVP_CIPHER_CTX_set_padding(context.get(), 0);
        EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(output.data()), &length, Bytes(input),
                         static_cast<int>(input.size()));
        EXPECT_EQ(length, std::ssize(input));
        return output;
    }

    std::string _key;
};

std::filesystem::path SaveFile() {
    return platform::DataFolder::Get() / "standalone" / "save.kovra";
}

TEST(SaveFileByItsDescription, OurFileDeciphersLineByLineAndEachLineIsExactlyTheDescribedOne) {
    // The types are mixed on purpose to show the file's order: INT, FLOAT and STRING sections,
    // with names inside a section in the order they were first set.
    PPrefWrapper::SetInt("CURRENTSTAGE", 5);
    PPrefWrapper::SetString("LevelToLoad", "2-3.json");
    PPrefWrapper::SetFloat("MUSICVOL", 1.f);
    PPrefWrapper::SetInt("1-1STARS", -3);
    PPrefWrapper::SetFloat("TOTALGAMETIME", 1234.5678f);
    PPrefWrapper::SetFloat("TINY", 0.00001f);
    PPrefWrapper::SetString("TEXT", "two\nlines, 蜜蜂");
    PPrefWrapper::SetString("EMPTY", "");
    PPrefWrapper::Save();

    const std::string file = Files::Read(SaveFile()).value();
    // The split below drops the last byte, which is right only when it is the newline.
    ASSERT_TRUE(file.ends_with('\n'));
    // The parameter is unsigned because a plain char may be negative for bytes of 0x80 and above,
    // and would then pass the comparison.
    EXPECT_TRUE(std::ranges::all_of(file, [](unsigned char c) { return c < 0x80 && c != '\r'; }))
        << "ASCII with LF endings, and no byte-order mark";

    const DescribedCipher cipher(kPassword);
    std::vector<std::string> plain;
    // Without its final newline the file gives no empty last piece, which Decipher would refuse.
    gchar** lines = g_strsplit(file.substr(0, file.size() - 1).c_str(), "\n", -1);
    for (gchar** line = lines; *line; ++line) {
        const auto text = cipher.Decipher(*line);
        ASSERT_TRUE(text) << *line;
        // Enciphering the text again must give the very same line, so the Base64 form has to match
        // too and not just the text.
        EXPECT_EQ(cipher.Encipher(*text), *line);
        plain.push_back(*text);
    }
    g_strfreev(lines);
    // Seven significant digits turn 1234.5678 into 1234.568. The line break inside "TEXT" is
    // enciphered with its value, so it does not split the entry, and the empty string still has a
    // line of its own.
    EXPECT_THAT(plain, ElementsAre("INT", "CURRENTSTAGE", "5", "1-1STARS", "-3", "FLOAT", "MUSICVOL", "1",
                                   "TOTALGAMETIME", "1234.568", "TINY", "1E-05", "STRING", "LevelToLoad", "2-3.json",
                                   "TEXT", "two\nlines, 蜜蜂", "EMPTY", ""));
}

TEST(SaveFileByItsDescription, AFileEncipheredByTheDescriptionLoads) {
    const DescribedCipher cipher(kPassword);
    std::string file;
    // Mixes forms the game does not write itself: an entry before the first marker, spaces and a
    // plus sign around integers, a comma in a float, and a string value that spells a marker.
    for (const char* line : {"EARLY",  "1",           "INT",      "CURRENTSTAGE",  " 12 ",    "1-1STARS", "+2",
                             "FLOAT",  "MUSICVOL",    "0",        "TOTALGAMETIME", "1,234.5", "TINY",     "1E-05",
                             "STRING", "LevelToLoad", "0-2.json", "MARK",          "INT",     "TEXT",     "a\r\nb"}) {
        // These lines end in CRLF although the game writes LF, and loading must accept both.
        file += cipher.Encipher(line) + "\r\n";
    }
    Files::WriteAtomically(SaveFile(), file);
    // Values already in memory must give way to the new file, which was written behind the store's
    // back.
    PemberPrefs::ReLoad();

    EXPECT_FALSE(PPrefWrapper::HasKey("EARLY"));
    EXPECT_EQ(PPrefWrapper::GetInt("CURRENTSTAGE"), 12);
    EXPECT_EQ(PPrefWrapper::GetInt("1-1STARS"), 2);
    // The default differs from the stored 0, so a missing entry could not pass for it.
    EXPECT_EQ(PPrefWrapper::GetFloat("MUSICVOL", 2.f), 0.f);
    EXPECT_EQ(PPrefWrapper::GetFloat("TOTALGAMETIME"), 1234.5f);
    EXPECT_EQ(PPrefWrapper::GetFloat("TINY"), 0.00001f);
    EXPECT_EQ(PPrefWrapper::GetString("LevelToLoad"), "0-2.json");
    // After a name comes its value, so "INT" is taken as text here and does not open a new
    // section.
    EXPECT_EQ(PPrefWrapper::GetString("MARK"), "INT");
    EXPECT_EQ(PPrefWrapper::GetString("TEXT"), "a\r\nb");
    // The entry before the first marker is skipped, but that alone does not make the file count as
    // damaged.
    EXPECT_FALSE(Files::Exists(SaveFile().string() + ".damaged-1"));
}

}  // namespace
}  // namespace game
