#include "engine/ui/TextReveal.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using engine::TextReveal;

TEST(TextRevealTest, PrefixesCountCharactersAndKeepStyleTagsWhole) {
    struct Case {
        const char* text;
        bool rich;
        int characters;
        const char* prefix;
    };
    const Case cases[] = {
        {"Hello", true, 0, ""},
        {"Hello", true, 3, "Hel"},
        {"Hello", true, 9, "Hello"},
        {"Grüße", true, 3, "Grü"}, // a two-byte letter is one character
        {"a\xF0\x9F\x92\x8E"
         "b",
         true, 2, "a\xF0\x9F\x92\x8E"},                                  // and a four-byte one
        {"<color=#ff0000>Tip</color>: go", true, 1, "<color=#ff0000>T"}, // the tag comes with its letter
        {"<color=#ff0000>Tip</color>: go", true, 3, "<color=#ff0000>Tip"},
        {"<color=#ff0000>Tip</color>: go", true, 4, "<color=#ff0000>Tip</color>:"},
        {"<b>A</b>", false, 2, "<b"}, // plain text counts the tag's letters
        {"<wave>A", true, 2, "<w"},   // a tag rich text does not know is text
        {"x\xFFy", true, 2, "x\xFF"}, // a stray byte is one character, not a crash
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(std::string(TextReveal::Prefix(c.text, c.characters, c.rich)), c.prefix);
    }
    EXPECT_EQ(TextReveal::VisibleLength("<color=#ff0000>Tip</color>: go"), 7);
    EXPECT_EQ(TextReveal::VisibleLength("Grüße"), 5);
    EXPECT_EQ(TextReveal::VisibleLength(""), 0);
}

TEST(TextRevealTest, NumbersReadTheSameEverywhere) {
    EXPECT_EQ(TextReveal::Decimal(0), "0");
    EXPECT_EQ(TextReveal::Decimal(2500), "2500");
    EXPECT_EQ(TextReveal::Decimal(-12), "-12");
    EXPECT_EQ(TextReveal::Decimal(INT_MIN), "-2147483648");
    EXPECT_EQ(TextReveal::CountOf(2, 5), "2/5");
}
