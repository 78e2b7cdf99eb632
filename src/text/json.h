#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// JSON as the history file keeps the lists of an answer's analysis: written
// compact, as Qt's JSON writer did, so that a file's text does not change
// with the program that writes it; read with no trust in what it is given.
namespace Json {

// A string literal of UTF-8 text: quotes, backslashes and control
// characters escaped, every other character as it is.
std::string quote(std::string_view utf8);

struct Member;

struct Value {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;  // a String, in UTF-8
    std::vector<Value> items;
    std::vector<Member> members;

    // The first member of that name; nothing when there is none or this is no object.
    const Value* member(std::string_view name) const;
};

struct Member {
    std::string name;
    Value value;
};

// Nothing for a text that is not one whole JSON value (or nests past 200 levels).
std::optional<Value> parse(std::string_view utf8);

}  // namespace Json
