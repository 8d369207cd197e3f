// A JSON parse that accepts exactly one well-formed value: no trailing text, no NUL byte, no
// object with the same key twice (a plain parse would silently keep the last one).
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Parses text strictly into Json (nlohmann::json or nlohmann::ordered_json); nullopt, with the
// reason, when it is not one clean JSON value.
template <class Json>
std::optional<Json> ParseStrictJson(std::string_view text, std::string* whyNot) {
    auto fail = [&](std::string reason) -> std::optional<Json> {
        if (whyNot) *whyNot = std::move(reason);
        return std::nullopt;
    };
    if (text.find('\0') != std::string_view::npos) return fail("the text holds a NUL byte");
    std::vector<std::set<std::string>> openObjects;
    std::string duplicate;
    auto watchKeys = [&](int, typename Json::parse_event_t event, Json& parsed) {
        using Event = typename Json::parse_event_t;
        if (event == Event::object_start) {
            openObjects.emplace_back();
        } else if (event == Event::object_end && !openObjects.empty()) {
            openObjects.pop_back();
        } else if (event == Event::key && !openObjects.empty() && duplicate.empty()) {
            const auto& key = parsed.template get_ref<const typename Json::string_t&>();
            if (!openObjects.back().insert(key).second) duplicate = key;
        }
        return true;
    };
    try {
        Json value = Json::parse(text.begin(), text.end(), watchKeys);
        if (!duplicate.empty()) return fail("the key \"" + duplicate + "\" appears twice");
        return value;
    } catch (const typename Json::exception& error) {
        return fail(std::string("not valid JSON: ") + error.what());
    }
}

}  // namespace rt
