#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game::protocol {

/// An URL-encoded web form: ordered name/value pairs, as the score scripts receive them.
class WebForm {
public:
    using Field = std::pair<std::string, std::string>;

    WebForm() = default;
    explicit WebForm(std::vector<Field> fields) : fields(std::move(fields)) {}

    /// Reads a form body; nullopt for a bad escape, a field without a name or a repeated name.
    static std::optional<WebForm> Decode(std::string_view body);
    /// The body in field order, escaping everything but unreserved characters.
    std::string Encode() const;

    void Add(std::string name, std::string value);
    /// The value of a field, or nullopt when the form lacks it.
    std::optional<std::string_view> Get(std::string_view name) const;
    const std::vector<Field>& Fields() const { return fields; }

private:
    std::vector<Field> fields;
};

}  // namespace game::protocol
