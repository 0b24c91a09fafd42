/*
 * Turns a string and a style into typeface runs with pens in label units. The text is split and
 * measured once, in ems, so trying another font size means multiplying and wrapping again but not
 * measuring again. layOutText builds a Block for one size after another, and the first that fits,
 * or that has reached the smallest size, places its lines. A Block's lines are views into the word
 * list and it refers to the style and typeface, so all of these must outlive it.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <span>

#include "engine/text/Fonts.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.97F;
constexpr float kSmallestFontSize = 4;

// Until the text is placed, all measures are in ems.

struct SetWord {
    // Until placeLine runs, a run's pen is relative to the start of its word and in ems.
    std::vector<TextRun> runs;
    float width = 0;
    float spaceAfter = 0;
    bool endsParagraph = false;
};

struct Line {
    // A view into the vector held by layOutText, which must not grow or move while lines exist.
    std::span<const SetWord> words;
    float width = 0;
};

SetWord setWord(const Word& word, Typeface& face, float spaceWidth) {
    SetWord set{.spaceAfter = spaceWidth * static_cast<float>(word.spaces), .endsParagraph = word.endsParagraph};
    for (const char32_t character : word.text) {
        Typeface* own = &fonts().typefaceFor(character, face);
        // A change of typeface starts a new run. If the middle letter of a three-letter word comes
        // from another font, the word gets three runs, and no break can fall between them.
        if (set.runs.empty() || set.runs.back().face != own) set.runs.push_back({own});
        set.runs.back().text.push_back(character);
    }
    for (TextRun& run : set.runs) {
        // The pen is the sum of the widths before it: runs of 1.2 and 0.8 ems start at 0 and 1.2
        // and make a word of 2.0.
        run.pen.x = set.width;
        set.width += run.face->widthOf(run.text);
    }
    return set;
}

std::vector<SetWord> setWords(std::string_view text, Typeface& face) {
    const std::u32string characters = decodeUtf8(text);
    const float spaceWidth = face.widthOf(U" ");
    std::vector<SetWord> words;
    for (const Word& word : splitIntoWords(characters, fonts().language()))
        words.push_back(setWord(word, face, spaceWidth));
    return words;
}

/// A word that is too wide gets a line of its own.
std::vector<Line> wrap(std::span<const SetWord> words, float room) {
    std::vector<Line> lines;
    while (!words.empty()) {
        // Starting with one word taken guarantees progress; with zero, a word wider than the room
        // would keep the loop going forever.
        std::size_t count = 1;
        float width = words[0].width;
        for (; count < words.size() && !words[count - 1].endsParagraph; ++count) {
            // The space after a line's last word is left out of its width. With room 10, words of
            // 4, 5 and 3 and spaces of 1, the second word gives 4 + 1 + 5 = 10 and stays, the
            // third would give 14 and starts the next line.
            const float longer = width + words[count - 1].spaceAfter + words[count].width;
            if (longer > room) break;
            width = longer;
        }
        lines.push_back({words.first(count), width});
        words = words.subspan(count);
    }
    return lines;
}

float leftShare(TextAlign align) { return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5F : 1; }

/// The text wrapped at one font size.
class Block final {
public:
    // The outline shrinks with the font: width 2 at size 40 becomes 1 at size 20. The room for
    // wrapping is the box less the outline on both sides, turned into ems. _lines needs _outline,
    // so _outline must stay declared before it.
    Block(std::span<const SetWord> words, const Typeface& face, const TextStyle& style, float fontSize)
        : _face(face),
          _style(style),
          _fontSize(fontSize),
          _outline(style.outline.width * fontSize / style.fontSize),
          _lines(wrap(words, style.hasBox() ? (style.box.width - 2 * _outline) / fontSize : INFINITY)) {}

    bool fits() const {
        return !_style.hasBox() || (extent().width <= _style.box.width && extent().height <= _style.box.height);
    }

    TextLayout place() const {
        const Size own = extent();
        const Size size = _style.hasBox() ? _style.box : own;
        const float share = leftShare(_style.align);
        const Rect bounds{{(size.width - own.width) * share, (size.height - own.height) / 2}, own};

        TextLayout layout{size, bounds, _fontSize, _outline};
        // The y axis points up, so the first baseline lies one ascent below the top and later ones
        // go down by a line height.
        float baseline = bounds.top() - _face.ascent() * _fontSize;
        for (const Line& line : _lines) {
            placeLine(line, {_outline + (size.width - widthOf(line)) * share, baseline}, layout.runs);
            baseline -= lineHeight();
        }
        return layout;
    }

private:
    float lineHeight() const { return _face.lineHeight() * _fontSize; }
    float widthOf(const Line& line) const { return line.width * _fontSize + 2 * _outline; }

    Size extent() const {
        // std::ranges::max needs at least one line.
        const Line widest = std::ranges::max(_lines, {}, &Line::width);
        return {widthOf(widest), lineHeight() * static_cast<float>(_lines.size())};
    }

    void placeLine(const Line& line, Vec2 pen, std::vector<TextRun>& placed) const {
        for (const SetWord& word : line.words) {
            for (const TextRun& run : word.runs) placed.push_back({run.face, run.text, pen + run.pen * _fontSize});
            pen.x += (word.width + word.spaceAfter) * _fontSize;
        }
    }

    const Typeface& _face;
    const TextStyle& _style;
    float _fontSize;
    float _outline;
    std::vector<Line> _lines;
};

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style) {
    Typeface* face = text.empty() ? nullptr : fonts().typeface(style.font);
    if (!face) return {};

    const std::vector<SetWord> words = setWords(text, *face);
    // From 24 the sizes go 23.28, 22.58 and so on. The last one tried is the first at or below the
    // limit, and it is placed even if it overflows. Without a box the first size fits.
    for (float fontSize = style.fontSize;; fontSize *= kShrinkStep) {
        const Block block(words, *face, style, fontSize);
        if (block.fits() || fontSize <= kSmallestFontSize) return block.place();
    }
}

}  // namespace engine
