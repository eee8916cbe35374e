/*
 * Converts between an ordered list of name and value pairs and a URL-encoded form body. Decode
 * splits at '&' and '=' before unescaping, so an escaped separator stays part of its text, and one
 * bad pair refuses the whole body. Encode keeps the order in which fields were added.
 */
#include "game/online/protocol/WebForm.h"

namespace game::protocol {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Encode never writes this form: it turns a space into "%20" and a real '+' into "%2B", so
        // both survive a round trip.
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both hex digits must be present: "%4" is refused, while "%41" gives 4 * 16 + 1 = 65,
            // 'A'.
            if (i + 2 >= text.size())
                return std::nullopt;
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            // Steps over the digits, so output is not decoded twice: "%2541" becomes "%41".
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        // Unsigned, since a negative char would index `kHex` below zero; byte 0xE9 becomes "%E9".
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
}

}  // namespace

std::optional<WebForm> WebForm::Decode(std::string_view body) {
    WebForm form;
    std::size_t start = 0;
    // With `<=`, an empty body or a trailing '&' gets a pass with an empty pair, which is skipped.
    // After the last pair `start` is one past the size and the loop ends.
    while (start <= body.size()) {
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string_view pair = body.substr(start, end - start);
        start = end + 1;
        if (pair.empty())
            continue;
        const std::size_t eq = pair.find('=');
        // Only the first '=' divides, so "a=b=c" has the value "b=c". Without one, substr takes
        // the whole pair as the name and the value is empty.
        auto name = Unescape(pair.substr(0, eq));
        auto value = Unescape(eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1));
        // Names are compared unescaped, so "a=1&%61=2" repeats "a" and is refused.
        if (!name || !value || name->empty() || form.Get(*name))
            return std::nullopt;
        form.Add(std::move(*name), std::move(*value));
    }
    return form;
}

std::string WebForm::Encode() const {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty())
            out += '&';
        AppendEscaped(out, name);
        out += '=';
        AppendEscaped(out, value);
    }
    return out;
}

// Does not look for an existing name: a repeated one is encoded twice, but Get finds the first.
void WebForm::Add(std::string name, std::string value) {
    fields.emplace_back(std::move(name), std::move(value));
}

// The view refers to the stored value, so do not keep it past a change to the form or its end.
std::optional<std::string_view> WebForm::Get(std::string_view name) const {
    for (const auto& [fieldName, value] : fields) {
        if (fieldName == name)
            return std::string_view(value);
    }
    return std::nullopt;
}

}  // namespace game::protocol
