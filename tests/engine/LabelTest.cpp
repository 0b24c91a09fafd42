#include "engine/DrawingTest.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/TextLabel.h"
#include "engine/text/TextPicture.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kFont = "fonts/ariblk.ttf";

class LabelTest : public DrawingTest {
protected:
    /// Captures a frame that shows nothing but the label, at (100, 100).
    void captureAlone(Label* label) {
        show(label, {100, 100});
        capture();
        // Detached again so that the next capture in the same test does not count this label's
        // pixels.
        label->detach();
    }
};

TEST_F(LabelTest, SizeAndPictureFollowTheText) {
    auto* label = show(make<TextLabel>("0", TextStyle{kFont, 40}));
    const Size one = label->size();
    capture();
    const int inkOfOne = litPixels();

    label->setText("00\n0");
    // The widest line sets the width, so "00" doubles it although the second line holds a single
    // zero. Two lines double the height.
    EXPECT_NEAR(label->size().width, 2 * one.width, 1);
    EXPECT_FLOAT_EQ(label->size().height, 2 * one.height);
    capture();
    // Three zeros should have about three times the ink of one; the margin is a quarter of one
    // glyph.
    EXPECT_NEAR(litPixels(), 3 * inkOfOne, inkOfOne / 4.0);

    label->setText("");
    capture();
    EXPECT_EQ(litPixels(), 0);
}

TEST_F(LabelTest, OutlineAndShadowLieAroundAndBehindTheGlyphs) {
    captureAlone(make<TextLabel>(
        "I", TextStyle{kFont, 80, kWhite, {{255, 0, 0}, 4}, {{0, 0, 255}, {6, -6}}, TextAlign::Center, {100, 100}}));
    // Collects the colours met from left to right along one row through the letter's stem. A pixel
    // counts only if its right neighbour has the same colour, which leaves out blended edge
    // pixels, and it is added only where the colour changes.
    std::vector<Pixel> crossed;
    for (int x = 100; x < 200; ++x) {
        const Pixel pixel = pixelAt(x, 150);
        if (pixel == pixelAt(x + 1, 150) && (crossed.empty() || crossed.back() != pixel)) crossed.push_back(pixel);
    }
    // The shadow lies 6 to the right and behind everything, so blue shows only past the right
    // outline. On the left, black is followed directly by the red outline.
    EXPECT_THAT(crossed, ElementsAre(kBlackPixel, kRedPixel, kWhitePixel, kRedPixel, kBluePixel, kBlackPixel));
}

TEST_F(LabelTest, TextWrapsAndShrinksUntilItFitsItsBox) {
    for (const char* text :
         {"Swap two sweets to make a line of three", "Höchstgeschwindigkeit", "三つ並べると、お菓子が消えます。"}) {
        captureAlone(make<TextLabel>(text, TextStyle{.font = kFont, .fontSize = 60, .box = {160, 80}}));
        int inside = 0;
        // The box covers x from 100 to 259 and y from 100 to 179; the scan adds one pixel on each
        // side.
        for (int y = 99; y <= 180; ++y) {
            for (int x = 99; x <= 260; ++x) inside += pixelAt(x, y) != kBlackPixel ? 1 : 0;
        }
        // The lower bound rules out a label that fits only because it shrank to almost nothing.
        // Equality with the count of the whole frame then shows that no ink lies outside the box.
        EXPECT_GT(inside, 500) << text;
        EXPECT_EQ(inside, litPixels()) << text;
    }
}

TEST_F(LabelTest, MissingGlyphsAndUnknownSystemFontsHaveStandIns) {
    for (const char* font : {kFont, "haha"}) {
        // The box that stands for a missing glyph would be the same for all.
        std::vector<int> ink;
        for (const char* text : {"A一", "A糖", "A별"}) {
            captureAlone(make<TextLabel>(text, TextStyle{font, 40}));
            ink.push_back(litPixels());
        }
        // The entries are 一 with a single stroke, the dense 糖 and then 별, which lies between them.
        // Real glyphs therefore give ink[0] < ink[2] < ink[1].
        EXPECT_LT(ink[0], ink[2]) << font;
        EXPECT_LT(ink[2], ink[1]) << font;
    }
    // Neither a missing glyph nor an unknown font name counts as a fault, so nothing is logged.
    EXPECT_THAT(_log.take(), IsEmpty());
}

/// Runs `use` with the layout of a text as a device set to the language makes it.
template <class Use>
auto laidOutIn(Language language, std::string_view text, const Use& use) {
    const ScratchFolder save;
    OffscreenPlatform machine({.language = language});
    RecordingHost host;
    const Runtime runtime(machine, host, {{TARVEL_DATA_DIR}, save.path()});
    const TextStyle style{kFont, 40};
    // The layout is a temporary that ends with this statement, and the runtime ends with the
    // function. `use` must therefore return values of its own, not pointers or views into the
    // layout.
    return use(layOutText(text, style), style);
}

/// The picture of a text as a device set to the language draws it.
std::vector<Pixel> paintedIn(Language language, std::string_view text) {
    return laidOutIn(language, text, [](const TextLayout& layout, const TextStyle& style) {
        // Only the pixel values are kept, without width and height, which is enough to tell
        // whether two pictures are equal.
        return paintText(layout, style, 1).bitmap.values;
    });
}

/// The text of each stretch that one face sets.
std::vector<std::string> runsIn(Language language, std::string_view text) {
    return laidOutIn(language, text, [](const TextLayout& layout, const TextStyle&) {
        std::vector<std::string> runs;
        for (const TextRun& run : layout.runs) runs.push_back(encodeUtf8(run.text));
        return runs;
    });
}

TEST(OwnFaceTest, LettersThatTheLatinFaceLacksAreDrawnInTheLanguagesOwnFace) {
    // Chinese sets these marks at the left of their square, Japanese in its middle.
    for (const char* marks : {"A！", "A？"}) {
        EXPECT_NE(paintedIn(Language::Japanese, marks), paintedIn(Language::Chinese, marks)) << marks;
    }
    // The Latin letter looks the same in both languages, so the differences above come from the
    // marks and not from the letter.
    EXPECT_EQ(paintedIn(Language::Japanese, "A"), paintedIn(Language::Chinese, "A"));
}

TEST(OwnFaceTest, JapaneseAndChineseSetTheirPunctuationInTheirOwnFace) {
    // The Latin face has these marks too, but sets its ellipsis on the baseline, where theirs lies mid-height.
    EXPECT_THAT(runsIn(Language::Japanese, "中…"), ElementsAre("中…"));
    // A new run means a change of face: the ellipsis leaves the Latin face that sets the A. After
    // 中, as in the Japanese case, it joins the run of the character instead.
    EXPECT_THAT(runsIn(Language::Chinese, "A…"), ElementsAre("A", "…"));
    // Korean does not set the ellipsis in the face of its syllables, so the text splits in two.
    EXPECT_THAT(runsIn(Language::Korean, "중…"), ElementsAre("중", "…"));
    // A mark that the language's strings never use is not in its face, and the Latin one draws it.
    EXPECT_THAT(runsIn(Language::Japanese, "“中”"), ElementsAre("“", "中", "”"));
    EXPECT_THAT(runsIn(Language::English, "A…"), ElementsAre("A…"));
}

// Puts a bar after each word, so an empty word shows as two bars in a row.
std::string wordsOf(std::string_view text, Language language) {
    const std::u32string characters = decodeUtf8(text);
    std::string words;
    for (const Word& word : splitIntoWords(characters, language)) words += encodeUtf8(word.text) + "|";
    return words;
}

TEST(LineBreaksTest, PunctuationStaysWithItsWord) {
    // Spaces vanish at a break, but an empty line stays as an empty word. Chinese characters break
    // one by one, except that 「 holds on to the character after it and 」 and 。 to the one before.
    // Korean breaks at its spaces. The hyphen of "Extra-" ends a word, while the one that leads
    // "-50%" does not. In the last case the two invalid bytes become two replacement characters.
    const std::pair<std::string, std::string> kCases[] = {
        {"one  two\n\nthree", "one|two||three|"},      {"Bravo ! Encore", "Bravo !|Encore|"},
        {"消除「糖果」。OK", "消|除|「糖|果」。|OK|"}, {"사탕을 모으세요", "사탕을|모으세요|"},
        {"Extra-Züge -50%", "Extra-|Züge|-50%|"},      {"a\xff\xe4", "a\uFFFD\uFFFD|"},
    };
    for (const auto& [text, expected] : kCases) EXPECT_EQ(wordsOf(text, Language::English), expected);
}

TEST(LineBreaksTest, ArticlesAndWordsOfOneLetterStayWithTheNextWord) {
    struct Case {
        Language language;
        std::string text;
        std::string expected;
    };
    // The binding can chain: in Spanish "y" holds on to "una" and "una" to "compra", so the three
    // form one word, with the double space kept inside it. Capitals bind too, as in "À côté".
    // After a hyphen there is no binding, so the "os" of "Combine-os" stays apart from "para".
    const Case kCases[] = {
        {Language::French, "juste à côté le fait", "juste|à côté|le fait|"},
        {Language::French, "Le bonbon, puis À côté", "Le bonbon,|puis|À côté|"},
        {Language::Spanish, "¡Un dulce y  una compra", "¡Un dulce|y  una compra|"},
        {Language::Spanish, "más y\u00A0un dulce", "más|y\u00A0un dulce|"},
        {Language::Portuguese, "ao lado da jaula é a", "ao lado|da jaula|é a|"},
        // Not across a line feed or a mark, not in another language, and not a word that only starts like one.
        {Language::Spanish, "la\ncompra y, luego", "la|compra|y,|luego|"},
        {Language::English, "a way around", "a|way|around|"},
        {Language::French, "lequel des-sert", "lequel|des-|sert|"},
        {Language::Portuguese, "Combine-os para soltá-los", "Combine-|os|para|soltá-|los|"},
    };
    for (const auto& [language, text, expected] : kCases) EXPECT_EQ(wordsOf(text, language), expected) << text;
}

TEST_F(LabelTest, ABitmapLabelSetsTheGlyphsThatItsFontHas) {
    // Scene y grows upward, so the row at y = 959 is the top row of the saved page, where y=0 of
    // the font file points. The red pixel becomes the glyph of "1" and the green one that of "2".
    show(paint({"RG"}), {{0, 959}, {2, 1}});
    saveFrameAs("page.png");
    _data.write("a.fnt",
                "common lineHeight=5\npage id=0 file=\"page.png\"\n"
                "char id=49 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=3\n"
                "char id=50 x=1 y=0 width=1 height=1 xoffset=1 yoffset=2 xadvance=4\n");
    auto* label = make<BitmapLabel>("1?2", "a.fnt");
    captureAlone(label);
    // The width is the sum of the advances, 3 + 4 = 7; the "?" that the font lacks adds nothing.
    // The height is the line height.
    EXPECT_EQ(label->size(), (Size{7, 5}));
    // The label covers y from 100 to 104, and yoffset counts down from the top. "1" has offset 0
    // and lies at y = 104. "2" has offset 2 and lies at y = 102, with x = 100 + 3 + 1 = 104.
    EXPECT_EQ(pixelAt(100, 104), kRedPixel);
    EXPECT_EQ(pixelAt(104, 102), kGreenPixel);
}

TEST_F(LabelTest, ABadFontIsLoggedOnce) {
    _data.write("bad.ttf", "no font");
    _data.write("bad.fnt", "common lineHeight=99999999999\n");
    // The second round uses both files again and must not add to the log.
    for (int use = 0; use < 2; ++use) {
        captureAlone(make<TextLabel>("1", TextStyle{"bad.ttf"}));
        // A bad outline font is replaced, so its text still shows, whereas a label with a bad
        // bitmap font draws nothing.
        EXPECT_GT(litPixels(), 0);
        captureAlone(make<BitmapLabel>("1", "bad.fnt"));
        EXPECT_EQ(litPixels(), 0);
    }
    EXPECT_THAT(_log.take(), ElementsAre(StartsWith("bad.ttf"), StartsWith("bad.fnt")));
}

}  // namespace
}  // namespace engine
