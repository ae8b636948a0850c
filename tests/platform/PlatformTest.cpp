/*
 * Checks the parsing, settings and link helpers on literal input. Besides the values accepted, the
 * tests pin down what happens to refused input: a malformed document throws, and an unsuitable
 * address never reaches the opener. The settings test works on a real file in the data folder, and
 * the link test swaps the shared opener for its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Links.h"
#include "platform/Settings.h"
#include "platform/formats/Csv.h"
#include "platform/formats/Xml.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// A trailing comma opens no further cell, so `,a,` gives two, while the line break after `b`
// leaves an empty third one.
TEST(Csv, SplitsLinesIntoCells) {
    const std::pair<const char*, Csv::Row> cases[] = {
        {"a,,b", {"a", "", "b"}},        {",a,", {"", "a"}},
        {"a,b\r\n", {"a", "b", ""}},     {R"("Wait, ""please""",x)", {R"(Wait, "please")", "x"}},
        {R"("open,x)", {"\"open", "x"}}, {"\n", {}},
    };
    for (const auto& [line, cells] : cases) EXPECT_THAT(Csv::Parse(line), ElementsAre(cells)) << line;
}

TEST(Xml, ReadsATreeOrNamesTheLineAtFault) {
    const XmlElement root = XmlElement::Parse("<a kind='x'><!-- note --><b>R &amp; B</b></a>");
    EXPECT_EQ(root.Attribute("kind"), "x");
    EXPECT_EQ(root.Child("b")->text, "R & B");
    EXPECT_THAT([] { XmlElement::Parse("<a>\n<b></a>"); }, ThrowsMessage<std::runtime_error>(HasSubstr("line 2")));
}

TEST(Settings, AnOverrideChangesOnlyItsOwnKeys) {
    const auto file = DataFolder::Get() / "mine.json";
    Settings::Set("kept", "yes");
    Files::WriteAtomically(file, R"({"analyticsUrl": "http://localhost"})");
    Settings::Override(file);
    EXPECT_EQ(Settings::Get("analyticsUrl"), "http://localhost");
    EXPECT_EQ(Settings::Get("kept"), "yes");

    // The string is never closed, so parsing fails, and the message must not quote the file's
    // contents.
    Files::WriteAtomically(file, R"({"savePassword": "secret)");
    EXPECT_THAT([&] { Settings::Override(file); }, ThrowsMessage<std::runtime_error>(Not(HasSubstr("secret"))));
}

TEST(Links, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    Links::SetOpener([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"", "file:///etc/passwd", "--help", "https://a b", "https://example.org/terms"}) {
        Links::Open(url);
    }
    // The opener refers to the local `opened`, so it is taken out before that goes away.
    Links::SetOpener({});
    EXPECT_THAT(opened, ElementsAre("https://example.org/terms"));
}

}  // namespace
}  // namespace platform
