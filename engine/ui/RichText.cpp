/*
 * Strips colour markup from UTF-8 text and gives each remaining character an index into a palette.
 * The text is cut into literal runs and tags, tags without a partner are turned back into
 * literals, and a last walk decodes the literals while a stack holds the open colours. The order
 * matters: the last walk pops that stack without a check, which works only because stray closing
 * tags were demoted before it.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// The usual rich-text colour names.
constexpr NamedColor kNamed[] = {
    {"aqua", 0x00ffffff},      {"black", 0x000000ff},  {"blue", 0x0000ffff},
    {"brown", 0xa52a2aff},     {"cyan", 0x00ffffff},   {"darkblue", 0x0000a0ff},
    {"fuchsia", 0xff00ffff},   {"green", 0x008000ff},  {"grey", 0x808080ff},
    {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},   {"magenta", 0xff00ffff},
    {"maroon", 0x800000ff},    {"navy", 0x000080ff},   {"olive", 0x808000ff},
    {"orange", 0xffa500ff},    {"purple", 0x800080ff}, {"red", 0xff0000ff},
    {"silver", 0xc0c0c0ff},    {"teal", 0x008080ff},   {"white", 0xffffffff},
    {"yellow", 0xffff00ff},
};

// Red sits in the top byte and alpha in the lowest: 0xffa500ff becomes 1, 0.647, 0, 1.
Color FromRgba(std::uint32_t v) {
    return Color(((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f,
                 ((v >> 8) & 0xff) / 255.0f, (v & 0xff) / 255.0f);
}

struct Token {
    enum Kind { literal, open, close } kind;
    std::size_t begin, end;  // byte range in the source
    Color color;
};

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// Only s is lowered, so the prefix itself must be in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i])
            return false;
    }
    return true;
}

// Splits the text into literal runs and colour tags that parse.
std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> tokens;
    // First byte not yet covered by a token. A tag that fails to parse leaves it alone, so its
    // characters join the literal run around them.
    std::size_t literalStart = 0;
    auto flush = [&](std::size_t upTo) {
        if (upTo > literalStart)
            tokens.push_back({Token::literal, literalStart, upTo, {}});
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '<')
            continue;
        const std::string_view rest = s.substr(i);
        if (StartsWithNoCase(rest, kClose)) {
            flush(i);
            tokens.push_back({Token::close, i, i + kClose.size(), {}});
            literalStart = i + kClose.size();
            // The loop's own increment then lands on the first byte after the tag.
            i = literalStart - 1;
        } else if (StartsWithNoCase(rest, kOpen)) {
            const std::size_t end = rest.find('>');
            if (end == std::string_view::npos)
                continue;
            std::string_view value = rest.substr(kOpen.size(), end - kOpen.size());
            // Quotes are optional. The size test keeps a single quote from counting as both the
            // first and the last.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            // On failure the scan goes on at the next byte, so in "<color=<color=red>" the inner
            // tag is still found.
            const auto color = ParseMarkupColor(value);
            if (!color)
                continue;
            flush(i);
            tokens.push_back({Token::open, i, i + end + 1, *color});
            literalStart = i + end + 1;
            i = literalStart - 1;
        }
    }
    flush(s.size());
    return tokens;
}

// Tags without a partner turn back into literal text.
void DemoteUnmatched(std::vector<Token>& tokens) {
    // Indices of opening tags still waiting for a partner; a closing tag pairs with the nearest
    // one before it.
    std::vector<std::size_t> openStack;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::open) {
            openStack.push_back(i);
        } else if (tokens[i].kind == Token::close) {
            if (openStack.empty()) {
                tokens[i].kind = Token::literal;
            } else {
                openStack.pop_back();
            }
        }
    }
    // Whatever is left was never closed. The token keeps its byte range, so the tag's own
    // characters are decoded as text.
    for (std::size_t i : openStack)
        tokens[i].kind = Token::literal;
}

}  // namespace

std::optional<Color> ParseMarkupColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8)
            return std::nullopt;
        std::uint32_t v = 0;
        for (char c : hex) {
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                return std::nullopt;
            // Each digit adds four bits, and the length check above keeps the total within 32.
            v = v * 16 + static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(c))
                                                        ? c - '0'
                                                        : std::tolower(c) - 'a' + 10);
        }
        // Six digits carry no alpha, so full opacity is appended: ff0000 becomes ff0000ff.
        if (hex.size() == 6)
            v = (v << 8) | 0xff;
        return FromRgba(v);
    }
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& named : kNamed) {
        if (named.name == lower)
            return FromRgba(named.rgba);
    }
    return std::nullopt;
}

// Keeps text and colorIndex equally long. For "a<color=red>b</color>" the text is "ab", the
// indices are -1 and 0, and the palette holds red alone.
StyledText ParseRichText(std::string_view s, bool richText) {
    StyledText out;
    if (!richText) {
        out.text = DecodeUtf8(s);
        out.colorIndex.assign(out.text.size(), -1);
        return out;
    }
    auto tokens = Tokenize(s);
    DemoteUnmatched(tokens);
    std::vector<int> stack;
    for (const Token& t : tokens) {
        if (t.kind == Token::open) {
            out.palette.push_back(t.color);
            // Each opening tag gets its own palette entry, even if the colour is there already;
            // the top of the stack is the innermost colour.
            stack.push_back(static_cast<int>(out.palette.size()) - 1);
        } else if (t.kind == Token::close) {
            stack.pop_back();
        } else {
            // Runs are cut only next to '<' or '>', which are single bytes in UTF-8, so no
            // multi-byte character of valid text is split.
            const std::u32string part = DecodeUtf8(s.substr(t.begin, t.end - t.begin));
            out.text += part;
            out.colorIndex.insert(out.colorIndex.end(), part.size(),
                                  stack.empty() ? -1 : stack.back());
        }
    }
    return out;
}

}  // namespace engine
