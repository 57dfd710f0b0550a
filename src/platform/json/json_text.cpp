// JSON text through nlohmann-json.
#include <nlohmann/json.hpp>

#include "platform/json.h"

namespace mendrix {

namespace {

using Json = nlohmann::ordered_json;

Json toJson(const JsonValue& v) {
    switch (v.kind()) {
        case JsonValue::Kind::Null: return Json(nullptr);
        case JsonValue::Kind::Bool: return Json(v.boolean());
        case JsonValue::Kind::Integer: return Json(v.integer());
        case JsonValue::Kind::String: return Json(v.string());
        case JsonValue::Kind::Array: {
            Json a = Json::array();
            for (const JsonValue& item : v.items()) a.push_back(toJson(item));
            return a;
        }
        case JsonValue::Kind::Object: {
            Json o = Json::object();
            // A repeated key keeps its first position but takes the last value: a=1, b=2, a=3
            // gives a=3, b=2.
            for (const auto& [key, value] : v.members()) o[key] = toJson(value);
            return o;
        }
    }
    return Json(nullptr);
}

}  // namespace

std::string JsonText(const JsonValue& value) {
    return toJson(value).dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace mendrix
