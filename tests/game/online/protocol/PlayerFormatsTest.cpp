/*
 * Pins down the text formats that carry player data: form-encoded bodies, the name and avatar
 * cleaners, the posted player record and the plain-text player list. A record turns into a form,
 * the form into a body, and the way back runs through decoding and then FromForm, which refuses
 * malformed identity or counters but replaces unusable display fields with "Null". The list body
 * is the reading side, one row per line with semicolons between fields, which is why names may
 * hold neither separators nor line breaks. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "game/online/protocol/PlayerListBody.h"
#include "game/online/protocol/PlayerRecord.h"
#include "game/online/protocol/PlayerText.h"
#include "game/online/protocol/WebForm.h"

using namespace game::protocol;

TEST(WebFormTest, EncodesInOrderAndDecodesBack) {
    WebForm form;
    form.Add("table", "useKorlap");
    form.Add("name", "Ann & Bo=1;%");
    form.Add("avatar", "https://x.test/a b");
    // Fields keep the order of the Add calls, and a space is written as %20, never as a plus. The
    // characters & = ; and % inside a value must be escaped, or decoding would split or misread
    // it.
    EXPECT_EQ(form.Encode(), "table=useKorlap&name=Ann%20%26%20Bo%3D1%3B%25&avatar=https%3A%2F%2Fx.test%2Fa%20b");
    const auto back = WebForm::Decode(form.Encode());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Fields(), form.Fields());
    // Decoding also takes the plus form of a space, which the encoder does not write. A name with
    // nothing after its equals sign stays present with an empty value.
    EXPECT_EQ(WebForm::Decode("a=1+2&b=")->Get("a"), "1 2");
    EXPECT_EQ(WebForm::Decode("a=1+2&b=")->Get("b"), "");
}

TEST(WebFormTest, RefusesBrokenBodies) {
    // In order: a percent sign with no digits, with one digit, with non-hex digits, an empty field
    // name, and a repeated name. A repeat is refused outright, so no reader has to choose between
    // two values.
    for (const char* body : {"a=%", "a=%4", "a=%zz", "=1", "a=1&a=2"})
        EXPECT_FALSE(WebForm::Decode(body)) << body;
}

TEST(PlayerTextTest, NamesLoseWhatWouldBreakAList) {
    // The explicit length 5 keeps the embedded NUL, which a plain literal would end at. The C1
    // case is split into two literals because B is a hex digit and would be read into the \x85
    // escape.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"Ann", "Ann"},
        {"A;n\nn\r", "Ann"},
        {std::string("A\0B\x1f\x7f", 5), "AB"},
        {"  ", "Null"},
        {"", "Null"},
        {"\xe5\xbc\xa0\xe4\xbc\x9f", "\xe5\xbc\xa0\xe4\xbc\x9f"},  // CJK kept whole
        {"A\xff\xc3", "A"},                                        // broken UTF-8 dropped
        {"A\xc2\x85" "B", "AB"},                                   // C1 line break dropped
        {std::string(80, 'x'), std::string(64, 'x')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerText::SanitizeName(c.in), c.out) << c.in;
    // 64 characters, not 64 bytes.
    std::string wide;
    for (int i = 0; i < 70; ++i)
        wide += "\xc3\xa9";
    // The 70 two-byte characters are cut to 64, and 64 × 2 gives 128 bytes. A cut at 64 bytes
    // would leave only 32 characters.
    EXPECT_EQ(PlayerText::SanitizeName(wide).size(), 128u);
}

TEST(PlayerTextTest, OnlyWebPicturesAreKept) {
    // The scheme matches in either case and the address is returned unchanged. An address with no
    // host, with a list separator or line break, or beyond the length limit becomes "Null" as a
    // whole; it is not trimmed into something usable.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"https://img.test/a.png", "https://img.test/a.png"},
        {"HTTP://img.test/a.png", "HTTP://img.test/a.png"},
        {"file:///etc/passwd", "Null"},
        {"javascript:alert(1)", "Null"},
        {"https://", "Null"},
        {"https://img.test/a;b", "Null"},
        {"https://img.test/a\nb", "Null"},
        {"Null", "Null"},
        {"https://img.test/" + std::string(512, 'a'), "Null"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerText::SanitizeAvatar(c.in), c.out) << c.in;
}

TEST(PlayerRecordTest, FormRoundTripKeepsTheFieldOrder) {
    PlayerRecord record;
    record.idUser = "0123abcd";
    record.name = "Ann";
    record.score = 5000;
    record.country = "FR";
    record.win = 2;
    record.lose = 1;
    const WebForm form = record.ToForm();
    std::vector<std::string> names;
    for (const auto& field : form.Fields())
        names.push_back(field.first);
    // The record left avatar and fail unset, yet both names appear: the form has a fixed set of
    // fields in a fixed order.
    EXPECT_EQ(names, (std::vector<std::string>{"table", "idUser", "name", "avatar", "score", "country", "win",
                                               "lose", "fail"}));
    const auto back = PlayerRecord::FromForm(*WebForm::Decode(form.Encode()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->idUser, "0123abcd");
    EXPECT_EQ(back->score, 5000);
    EXPECT_EQ(back->country, "FR");
    EXPECT_EQ(back->win, 2);
}

TEST(PlayerRecordTest, RefusesMalformedPosts) {
    const std::string good = "table=useKorlap&idUser=d1&name=A&avatar=Null&score=5&country=FR&win=0&lose=0&fail=0";
    EXPECT_TRUE(PlayerRecord::FromForm(*WebForm::Decode(good)));
    // These are all well-formed form bodies, so the refusal has to come from FromForm: a wrong
    // table name, a missing or empty idUser, a fractional score, a negative count, a missing fail.
    const std::string bad[] = {
        "table=users&idUser=d1&score=5&win=0&lose=0&fail=0",
        "table=useKorlap%27%3B--&idUser=d1&score=5&win=0&lose=0&fail=0",
        "table=useKorlap&score=5&win=0&lose=0&fail=0",
        "table=useKorlap&idUser=&score=5&win=0&lose=0&fail=0",
        "table=useKorlap&idUser=d1&score=5.5&win=0&lose=0&fail=0",
        "table=useKorlap&idUser=d1&score=5&win=-1&lose=0&fail=0",
        "table=useKorlap&idUser=d1&score=5&win=0&lose=0",
    };
    for (const auto& body : bad) {
        // Declared inside the loop so that a message left by one body cannot satisfy the check for
        // the next.
        std::string problem;
        EXPECT_FALSE(PlayerRecord::FromForm(*WebForm::Decode(body), &problem)) << body;
        EXPECT_FALSE(problem.empty()) << body;
    }
}

TEST(PlayerRecordTest, CleansTheShownFields) {
    // Unlike the counters, bad display fields do not sink the post: the name loses its separator
    // and line break, while the ftp avatar and the lowercase country fall back to "Null".
    const auto record = PlayerRecord::FromForm(*WebForm::Decode(
        "table=useKorlap&idUser=d1&name=A%3Bb%0A&avatar=ftp%3A%2F%2Fx&score=5&country=fr&win=0&lose=0&fail=0"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name, "Ab");
    EXPECT_EQ(record->avatar, "Null");
    EXPECT_EQ(record->country, "Null");
}

TEST(PlayerListBodyTest, WritesRowsOrNull) {
    EXPECT_EQ(PlayerListBody::Write({}), "null");
    // The fourth member of a row, its line number, is not written out.
    EXPECT_EQ(PlayerListBody::Write({{"Ann", "Null", 5000, 1}, {"Bo", "https://p.test/b", 3, 2}}),
              "Ann;Null;5000\nBo;https://p.test/b;3");
}

TEST(PlayerListBodyTest, ReadSkipsBadLinesAndKeepsLineNumbers) {
    const auto rows = PlayerListBody::Read("A;Null;5000\n\nB;Null\nC;Null;x\nD;Null;1000;extra\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (PlayerRow{"A", "Null", 5000, 1}));
    EXPECT_EQ(rows[1], (PlayerRow{"D", "Null", 1000, 5}));
    EXPECT_TRUE(PlayerListBody::Read("null").empty());
    EXPECT_TRUE(PlayerListBody::Read("").empty());
}
