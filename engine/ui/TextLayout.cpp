/*
 * Turns UTF-8 text into glyph rectangles placed in a box. LayOutText strips the markup, splits the
 * characters at newlines and hands each paragraph to ParagraphShaper, which cuts it into runs of
 * one bidi level, script and font and shapes them. BreakLines then works on advances summed per
 * character, AssembleLine collects each line's glyphs in visual order, and a last pass aligns the
 * lines and fetches glyphs from the atlas. Lines point into the runs' glyphs, so the runs must
 * stay unchanged until that pass ends. Character indices are relative to the paragraph until
 * paragraphStart is added.
 */
#include "engine/ui/TextLayout.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"

namespace engine {

namespace {

struct ShapedGlyph {
    std::uint32_t glyph;
    int cluster;  // index into the paragraph
    float advance, xOffset, yOffset;
};

// Characters of one direction, script and font, shaped together.
struct Run {
    int begin, end;
    int level;
    hb_script_t script;
    int font;
    std::vector<ShapedGlyph> glyphs;
};

struct LineGlyph {
    float x;  // pen position from the line start
    const ShapedGlyph* shaped;
    int font;
};

struct Line {
    std::vector<LineGlyph> glyphs;
    float width = 0;
};

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0;
}

// Scripts written without spaces: a line may break between any two of their characters.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

// Decimal digits count as letters here, so ChooseFont searches for them from the first font on
// instead of keeping their neighbour's font.
bool IsLetter(char32_t c) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
        case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
            return true;
        default:
            return false;
    }
}

// A configured tag wins for every run. Without one the script decides, and Han characters get
// "zh", so Japanese text needs "ja" configured for its kanji to be shaped as Japanese.
hb_language_t LanguageFor(const std::string& configured, hb_script_t script) {
    if (!configured.empty())
        return hb_language_from_string(configured.c_str(), -1);
    const char* tag = nullptr;
    switch (script) {
        case HB_SCRIPT_ARABIC:
            tag = "ar";
            break;
        case HB_SCRIPT_HAN:
            tag = "zh";
            break;
        case HB_SCRIPT_HIRAGANA:
        case HB_SCRIPT_KATAKANA:
            tag = "ja";
            break;
        case HB_SCRIPT_HANGUL:
            tag = "ko";
            break;
        case HB_SCRIPT_CYRILLIC:
            tag = "ru";
            break;
        default:
            tag = "en";
            break;
    }
    return hb_language_from_string(tag, -1);
}

// Reuses one HarfBuzz buffer for all runs. It keeps references to the font list and the settings,
// so both must outlive it. Copying is deleted because two copies would each destroy the same
// buffer.
class ParagraphShaper {
public:
    ParagraphShaper(const std::vector<const Font*>& fonts, const TextLayoutSettings& s)
        : fonts_(fonts), s_(s), buffer_(hb_buffer_create()) {}
    ~ParagraphShaper() { hb_buffer_destroy(buffer_); }
    ParagraphShaper(const ParagraphShaper&) = delete;
    ParagraphShaper& operator=(const ParagraphShaper&) = delete;

    // Splits the paragraph into runs and shapes each with the whole paragraph as context.
    std::vector<Run> Shape(const std::u32string_view text) {
        const int n = static_cast<int>(text.size());
        std::vector<FriBidiLevel> levels(n, 0);
        if (n > 0) {
            std::vector<FriBidiCharType> types(n);
            std::vector<FriBidiBracketType> brackets(n);
            const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
            fribidi_get_bidi_types(chars, n, types.data());
            fribidi_get_bracket_types(chars, n, types.data(), brackets.data());
            // With this neutral base the first strongly directional character sets the paragraph's
            // direction; if there is none, it is left to right.
            FriBidiParType base = FRIBIDI_PAR_ON;
            if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base,
                                                     levels.data())) {
                // FriBidi returns the highest level plus one, so zero means failure; the paragraph
                // is then laid out left to right throughout.
                std::fill(levels.begin(), levels.end(), 0);
            }
        }
        const std::vector<hb_script_t> scripts = Scripts(text);
        std::vector<Run> runs;
        int prevFont = 0;
        for (int i = 0; i < n; ++i) {
            const int font = ChooseFont(text[i], prevFont);
            prevFont = font;
            // Runs come out in text order without gaps, which VisualOrder relies on. Three Latin
            // letters followed by one Han character from fallback font 1 give the runs [0, 3) and
            // [3, 4).
            if (!runs.empty() && runs.back().level == levels[i] && runs.back().font == font &&
                runs.back().script == scripts[i]) {
                runs.back().end = i + 1;
            } else {
                runs.push_back({i, i + 1, levels[i], scripts[i], font, {}});
            }
        }
        for (Run& run : runs)
            ShapeRun(text, run);
        return runs;
    }

private:
    int ChooseFont(char32_t c, int prevFont) const {
        // Marks, spaces and punctuation stay with their neighbours' font when it has them.
        if (!IsLetter(c) && fonts_[prevFont]->HasGlyph(c))
            return prevFont;
        for (std::size_t f = 0; f < fonts_.size(); ++f) {
            if (fonts_[f]->HasGlyph(c))
                return static_cast<int>(f);
        }
        // No font has the character, so the text's own font, first in the list, supplies its
        // missing-glyph shape.
        return 0;
    }

    static std::vector<hb_script_t> Scripts(std::u32string_view text) {
        std::vector<hb_script_t> scripts(text.size(), HB_SCRIPT_INVALID);
        hb_script_t last = HB_SCRIPT_INVALID;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const hb_script_t s = hb_unicode_script(hb_unicode_funcs_get_default(), text[i]);
            // Digits, punctuation and combining marks have no script of their own and take the
            // preceding one, so a comma does not split a Cyrillic sentence into separate runs.
            if (s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN) {
                last = s;
            }
            scripts[i] = last;
        }
        // Leading neutral characters take the first real script that follows.
        hb_script_t next = HB_SCRIPT_LATIN;
        // Walking backwards, a leading "1 " before a Cyrillic letter becomes Cyrillic too, while a
        // text of digits alone ends up Latin.
        for (std::size_t i = text.size(); i-- > 0;) {
            if (scripts[i] == HB_SCRIPT_INVALID) {
                scripts[i] = next;
            } else {
                next = scripts[i];
            }
        }
        return scripts;
    }

    void ShapeRun(std::u32string_view text, Run& run) {
        hb_buffer_clear_contents(buffer_);
        // Because the whole paragraph is passed with an offset and a length, clusters come back as
        // paragraph indices, not run indices. The advance sums and line ranges depend on that.
        hb_buffer_add_codepoints(buffer_, reinterpret_cast<const hb_codepoint_t*>(text.data()),
                                 static_cast<int>(text.size()), static_cast<unsigned>(run.begin),
                                 run.end - run.begin);
        // Odd levels run right to left. HarfBuzz returns such glyphs already in left-to-right
        // visual order, so AssembleLine can append them as they come.
        hb_buffer_set_direction(buffer_, (run.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer_, run.script);
        hb_buffer_set_language(buffer_, LanguageFor(s_.language, run.script));
        hb_shape(fonts_[run.font]->ShapingFont(s_.pixelSize), buffer_, nullptr, 0);
        unsigned count = 0;
        // These arrays belong to the buffer, which the next run clears, so the values are copied
        // into the run. Positions are in 64ths of a pixel: an x_advance of 704 becomes 11.
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
        run.glyphs.reserve(count);
        for (unsigned g = 0; g < count; ++g) {
            run.glyphs.push_back({info[g].codepoint, static_cast<int>(info[g].cluster),
                                  pos[g].x_advance / 64.0f, pos[g].x_offset / 64.0f,
                                  pos[g].y_offset / 64.0f});
        }
    }

    const std::vector<const Font*>& fonts_;
    const TextLayoutSettings& s_;
    hb_buffer_t* buffer_;
};

struct Range {
    int begin, end;
};

// Greedy breaking at spaces and between CJK characters; a word wider than the box is cut.
std::vector<Range> BreakLines(std::u32string_view text, const std::vector<float>& advance,
                              float maxWidth) {
    const int n = static_cast<int>(text.size());
    std::vector<Range> lines;
    int start = 0;
    int lastBreak = -1;
    float width = 0;
    // Reads the character before i, so i must be at least 1; the i > start test in front of the
    // call ensures this.
    auto canBreakBefore = [&](int i) {
        return (IsSpace(text[i - 1]) && !IsSpace(text[i])) || IsCjk(text[i - 1]) || IsCjk(text[i]);
    };
    for (int i = 0; i < n; ++i) {
        if (i > start && canBreakBefore(i))
            lastBreak = i;
        // A maxWidth of 0 means no limit. Spaces never start a new line, they hang past the edge.
        // The i > start test leaves at least one character on each line, so even a very narrow box
        // makes progress.
        if (maxWidth > 0 && i > start && !IsSpace(text[i]) && width + advance[i] > maxWidth) {
            // With every advance 10 and maxWidth 45, "ab cde" overflows at 'd' (index 4) while
            // lastBreak is 3. The line becomes [0, 2) without its space, the next starts at 'c',
            // and width restarts at 10 for the 'c' already passed.
            const int cut = lastBreak > start ? lastBreak : i;
            int end = cut;
            while (end > start && IsSpace(text[end - 1]))
                --end;
            lines.push_back({start, end});
            start = cut;
            lastBreak = -1;
            width = 0;
            for (int k = start; k < i; ++k)
                width += advance[k];
        }
        width += advance[i];
    }
    // Pushed even when empty, so a blank paragraph still takes up a line. Spaces at its end are
    // kept, which lets the caret move on after a typed space.
    lines.push_back({start, n});
    return lines;
}

// Orders a line's pieces of runs left to right (rule L2: reverse from the highest level down).
std::vector<Range> VisualOrder(const std::vector<Run>& runs, Range line,
                               std::vector<int>& runOfPiece) {
    std::vector<Range> pieces;
    std::vector<int> levels;
    runOfPiece.clear();
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const int b = std::max(runs[r].begin, line.begin);
        const int e = std::min(runs[r].end, line.end);
        if (b >= e)
            continue;
        pieces.push_back({b, e});
        levels.push_back(runs[r].level);
        runOfPiece.push_back(static_cast<int>(r));
    }
    if (levels.empty())
        return pieces;
    const int highest = *std::max_element(levels.begin(), levels.end());
    // Without an odd level this stays above highest, and the reversing loop below does not run.
    int lowestOdd = highest + 1;
    for (int l : levels) {
        if (l & 1)
            lowestOdd = std::min(lowestOdd, l);
    }
    // Pieces A B C D with levels 0 1 2 1: level 2 reverses C alone, level 1 reverses B C D, and
    // the result is A D C B.
    for (int level = highest; level >= lowestOdd; --level) {
        for (std::size_t i = 0; i < levels.size();) {
            if (levels[i] < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < levels.size() && levels[j] >= level)
                ++j;
            std::reverse(pieces.begin() + i, pieces.begin() + j);
            // The levels must move with their pieces, or the next lower pass would compare the
            // wrong ones; runOfPiece likewise keeps each piece tied to its run.
            std::reverse(levels.begin() + i, levels.begin() + j);
            std::reverse(runOfPiece.begin() + i, runOfPiece.begin() + j);
            i = j;
        }
    }
    return pieces;
}

Line AssembleLine(const std::vector<Run>& runs, Range range) {
    Line line;
    std::vector<int> runOfPiece;
    const auto pieces = VisualOrder(runs, range, runOfPiece);
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const Run& run = runs[runOfPiece[p]];
        for (const ShapedGlyph& g : run.glyphs) {
            // A run can span several lines, and its clusters descend when it runs right to left,
            // so all its glyphs are scanned and picked by cluster.
            if (g.cluster < pieces[p].begin || g.cluster >= pieces[p].end)
                continue;
            line.glyphs.push_back({line.width, &g, run.font});
            line.width += g.advance;
        }
    }
    return line;
}

// Rounding gives the line a whole-pixel start: width 45 centred in box 100 starts at 28. A line
// wider than the box gets a negative offset.
float AlignX(TextAnchor a, float box, float width) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return std::round((box - width) / 2);
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return std::round(box - width);
        default:
            return 0;
    }
}

// Text taller than the box starts above it: height 50 in box 20 gives -15 for the middle and -30
// for the lower anchors.
float AlignY(TextAnchor a, float box, float height) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return std::round((box - height) / 2);
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return std::round(box - height);
        default:
            return 0;
    }
}

}  // namespace

TextLayoutResult LayOutText(std::string_view utf8, const TextLayoutSettings& s, GlyphAtlas& atlas) {
    TextLayoutResult out;
    StyledText styled = ParseRichText(utf8, s.richText);
    out.palette = std::move(styled.palette);
    out.text = std::move(styled.text);
    // Text and palette are already filled in, so callers still get the characters. The result
    // stays marked complete, which lets Text cache it.
    if (!s.font || s.pixelSize <= 0)
        return out;
    // Metrics, shaping and atlas lookups must all use this capped size, or advances would not
    // match the drawn glyphs.
    const int pixelSize = std::min(s.pixelSize, 1024);
    TextLayoutSettings settings = s;
    settings.pixelSize = pixelSize;

    // The text's own font must be at index 0, where ChooseFont starts and where it falls back to.
    // Run::font indexes this list.
    std::vector<const Font*> fonts{s.font.get()};
    for (const auto& f : FontLibrary::Shared().Fallbacks()) {
        if (f.get() != s.font.get())
            fonts.push_back(f.get());
    }
    const FontMetrics metrics = s.font->Metrics(pixelSize);
    const float lineStep = metrics.lineHeight * s.lineSpacing;
    out.lineHeight = metrics.lineHeight;

    ParagraphShaper shaper(fonts, settings);
    struct LaidLine {
        Line line;
        int paragraphStart;
    };
    std::vector<LaidLine> lines;
    std::vector<std::vector<Run>> paragraphs;  // keeps the shaped glyphs the lines point into
    // One slot per paragraph, 2 for "a\nb", so adding a paragraph does not reallocate.
    paragraphs.reserve(std::count(out.text.begin(), out.text.end(), U'\n') + 1);
    const std::u32string_view all(out.text);
    std::size_t start = 0;
    while (true) {
        std::size_t end = all.find(U'\n', start);
        const bool last = end == std::u32string_view::npos;
        if (last)
            end = all.size();
        std::size_t textEnd = end;
        // The '\r' of a Windows line ending is not shaped, but it still counts in start, so
        // indices keep matching out.text.
        if (textEnd > start && all[textEnd - 1] == U'\r')
            --textEnd;
        const std::u32string_view para = all.substr(start, textEnd - start);
        paragraphs.push_back(shaper.Shape(para));
        const auto& runs = paragraphs.back();
        std::vector<float> advance(para.size(), 0);
        for (const Run& run : runs) {
            // Glyphs of one cluster add up on its first character: a ligature of two letters, 12
            // wide, gives 12 and 0.
            for (const ShapedGlyph& g : run.glyphs)
                advance[g.cluster] += g.advance;
        }
        float natural = 0;
        for (float a : advance)
            natural += a;
        out.preferredWidth = std::max(out.preferredWidth, natural);
        const float maxWidth = s.wrap ? s.box.x : 0;
        for (Range r : BreakLines(para, advance, maxWidth)) {
            lines.push_back({AssembleLine(runs, r), static_cast<int>(start)});
        }
        if (last)
            break;
        // After a final newline start equals the text's length, and one more round adds an empty
        // last line for the caret.
        start = end + 1;
    }

    out.lineCount = static_cast<int>(lines.size());
    const float height = (out.lineCount - 1) * lineStep + metrics.lineHeight;
    out.preferredHeight = height;
    const float top = AlignY(s.alignment, s.box.y, height);
    for (int li = 0; li < out.lineCount; ++li) {
        const Line& line = lines[li].line;
        const float x0 = AlignX(s.alignment, s.box.x, line.width);
        // Rounded from the product rather than summed line by line, so errors do not build up: a
        // step of 20.4 gives 0, 20, 41, 61.
        const float lineTop = top + std::round(li * lineStep);
        const float baseline = lineTop + std::round(metrics.ascender);
        for (const LineGlyph& lg : line.glyphs) {
            const Font* font = fonts[lg.font];
            const AtlasGlyph* a = atlas.Get(*font, lg.shaped->glyph, pixelSize);
            // The remaining glyphs are still placed; the cleared flag makes Text::Refresh lay out
            // again on its next call.
            if (!a) {
                out.complete = false;
                continue;
            }
            if (a->width == 0 || a->height == 0)
                continue;
            const int charIndex = lines[li].paragraphStart + lg.shaped->cluster;
            PlacedGlyph pg{};
            // The box's y grows downwards while HarfBuzz offsets and bearingY grow upwards, hence
            // the subtractions: baseline 30 with bearingY 12 puts the top at 18.
            pg.min = {std::round(x0 + lg.x + lg.shaped->xOffset) + a->bearingX,
                      baseline - std::round(lg.shaped->yOffset) - a->bearingY};
            pg.max = pg.min + Vector2(a->width, a->height);
            pg.atlas = *a;
            pg.font = font;
            pg.glyph = lg.shaped->glyph;
            pg.charIndex = charIndex;
            pg.colorIndex = styled.colorIndex[charIndex];
            pg.line = li;
            out.glyphs.push_back(pg);
        }
        if (li == out.lineCount - 1)
            out.caret = {x0 + line.width, lineTop};
    }
    return out;
}

}  // namespace engine
