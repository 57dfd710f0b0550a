// JSON documents for the author tools' output: built as values, written by
// the platform's JSON library.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace mendrix {

class JsonValue {
public:
    enum class Kind { Null, Bool, Integer, String, Array, Object };
    using Member = std::pair<std::string, JsonValue>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool b) : kind_(Kind::Bool), bool_(b) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    JsonValue(T n) : kind_(Kind::Integer), integer_(int64_t(n)) {}
    JsonValue(std::string s) : kind_(Kind::String), string_(std::move(s)) {}
    JsonValue(const char* s) : JsonValue(std::string(s)) {}

    // Members keep the order given.
    static JsonValue Object(std::vector<Member> members = {});
    static JsonValue Array(std::vector<JsonValue> items = {});

    // Appends to an array, or a member to an object.
    void push_back(JsonValue item) { items_.push_back(std::move(item)); }
    void add(std::string key, JsonValue value) { members_.emplace_back(std::move(key), std::move(value)); }

    Kind kind() const { return kind_; }
    bool boolean() const { return bool_; }
    int64_t integer() const { return integer_; }
    const std::string& string() const { return string_; }
    const std::vector<JsonValue>& items() const { return items_; }
    const std::vector<Member>& members() const { return members_; }

private:
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    int64_t integer_ = 0;
    std::string string_;
    std::vector<JsonValue> items_;
    std::vector<Member> members_;
};

inline JsonValue JsonValue::Object(std::vector<Member> members) {
    JsonValue v;
    v.kind_ = Kind::Object;
    v.members_ = std::move(members);
    return v;
}

inline JsonValue JsonValue::Array(std::vector<JsonValue> items) {
    JsonValue v;
    v.kind_ = Kind::Array;
    v.items_ = std::move(items);
    return v;
}

// Indented by two spaces; bytes of a string that are no UTF-8 are replaced
// by U+FFFD. No line break at the end.
std::string JsonText(const JsonValue& value);

}  // namespace mendrix
