#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

using namespace engine;

namespace {

// The plain text, with each character written as its colour: '.' default, or the markup
// colour's first letter (r, g, l(ime), o, b, w).
std::string Colours(const StyledText& s) {
    std::string out;
    for (int index : s.colorIndex) {
        if (index < 0) {
            out += '.';
            continue;
        }
        const Color c = s.palette[index];
        if (c == Color(1, 0, 0))
            out += 'r';
        else if (c == Color(0, 128 / 255.0f, 0))
            out += 'g';
        else if (c == Color(0, 1, 0))
            out += 'l';
        else if (c == Color(1, 165 / 255.0f, 0))
            out += 'o';
        else if (c == Color(0, 0, 1))
            out += 'b';
        else
            out += '?';
    }
    return out;
}

std::string Plain(const StyledText& s) {
    std::string out;
    for (char32_t c : s.text)
        AppendUtf8(out, c);
    return out;
}

struct MarkupCase {
    const char* source;
    const char* plain;
    const char* colours;
};

class Markup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(Markup, StripsTagsAndColoursTheirContent) {
    const MarkupCase& c = GetParam();
    const StyledText s = ParseRichText(c.source);
    EXPECT_EQ(Plain(s), c.plain);
    EXPECT_EQ(Colours(s), c.colours);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Markup,
    ::testing::Values(
        MarkupCase{"a<color=green>bc</color>d", "abcd", ".gg."},
        // Nesting: the inner colour wins inside, the outer one resumes after it.
        MarkupCase{"<color=red>a<color=blue>b</color>c</color>", "abc", "rbr"},
        MarkupCase{"<COLOR=Lime>x</Color>", "x", "l"},
        MarkupCase{"<color=\"orange\">k</color>", "k", "o"},
        MarkupCase{"<color=#ff0000>r</color><color=#0000FFff>b</color>", "rb", "rb"},
        // An unclosed tag is kept as text, so nothing silently changes colour or disappears.
        MarkupCase{"<color=green>open", "<color=green>open", "................."},
        // A close without an open is literal too.
        MarkupCase{"a</color>b", "a</color>b", ".........."},
        // Literal "<" and unknown tags or colours stay as typed.
        MarkupCase{"1 < 2 <b>x</b>", "1 < 2 <b>x</b>", ".............."},
        MarkupCase{"<color=nope>x</color>", "<color=nope>x</color>", "....................."},
        MarkupCase{"<color=#12345>x</color>", "<color=#12345>x</color>", "......................."},
        MarkupCase{"<color=green", "<color=green", "............"},
        // Two opens and one close: the inner pair matches, the outer open stays literal.
        MarkupCase{"<color=red><color=blue>x</color>", "<color=red>x", "...........b"}));

TEST(Markup, OffShowsTagsAsTyped) {
    const StyledText s = ParseRichText("<color=red>x</color>", false);
    EXPECT_EQ(Plain(s), "<color=red>x</color>");
}

TEST(Markup, ColourValues) {
    EXPECT_EQ(ParseMarkupColor("#00000080")->a, 128 / 255.0f);
    EXPECT_FALSE(ParseMarkupColor("#gg0000"));
    EXPECT_FALSE(ParseMarkupColor(""));
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("a\xff"
                         "b"),
              U"a\uFFFDb");
    EXPECT_EQ(DecodeUtf8("\xe6\x97"), U"\uFFFD");  // cut short
    EXPECT_EQ(DecodeUtf8("\xc0\xaf"), U"\uFFFD");  // overlong
    EXPECT_EQ(DecodeUtf8("日本"), U"日本");
}

TEST(Utf8, PopRemovesOneWholeCharacter) {
    std::string s = "aé日";
    ASSERT_TRUE(PopLastCodepoint(s));
    EXPECT_EQ(s, "aé");
    ASSERT_TRUE(PopLastCodepoint(s));
    EXPECT_EQ(s, "a");
    ASSERT_TRUE(PopLastCodepoint(s));
    EXPECT_FALSE(PopLastCodepoint(s));
}

}  // namespace
