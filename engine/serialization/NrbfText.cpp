/*
 * Prints a record as lines of text and reads such text back with the help of a class layout. Dump
 * formats each value by the alternative it holds. Parse splits the text into lines, takes the
 * class name from the first, then matches the remaining lines one by one against the layout's
 * members and lets the member's type choose the parser for the value. The first mismatch ends the
 * parse with an error that names its line, counted from 1, and the partly filled record is
 * dropped.
 */
#include "engine/serialization/NrbfText.h"

#include "engine/serialization/NrbfNumberText.h"

#include <charconv>

namespace engine {
namespace {

// Separators go between items only, and nothing in an item is escaped. The empty sequence gives an
// empty string, which the callers wrap in brackets or braces.
template <class Items, class Format> std::string Join(const Items& items, std::string_view separator, Format format) {
    std::string out;
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += separator;
        out += format(item);
        first = false;
    }
    return out;
}

struct DumpVisitor {
    std::string operator()(NrbfNull) const { return "null"; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(std::int32_t value) const { return std::to_string(value); }
    std::string operator()(std::int64_t value) const { return std::to_string(value); }
    std::string operator()(float value) const { return NrbfNumberText::FormatSingle(value); }
    std::string operator()(double value) const { return NrbfNumberText::FormatDouble(value); }
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(const std::vector<std::string>& items) const {
        // The count after the brackets tells an empty list from a list of one empty text: the
        // first prints as [] n=0, the second as [] n=1.
        return "[" + Join(items, "|", [](const std::string& s) { return s; }) + "] n=" + std::to_string(items.size());
    }
    std::string operator()(const std::vector<float>& items) const {
        return "{" + Join(items, ",", NrbfNumberText::FormatSingle) + "}";
    }
    std::string operator()(const std::vector<std::int32_t>& items) const {
        return "{" + Join(items, ",", [](std::int32_t v) { return std::to_string(v); }) + "}";
    }
    std::string operator()(const std::vector<bool>& items) const {
        return "{" + Join(items, ",", [](bool v) { return std::string(v ? "true" : "false"); }) + "}";
    }
};

// Returns one part more than there are separators, so empty parts are kept: "a||b" gives a, an
// empty part and b, and an empty text gives one empty part. The parts point into the text and must
// not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

template <class T> bool ParseInteger(std::string_view text, T& value) {
    if (text.empty() || text.front() == '+') return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must take up the whole text: "12x" stops at x and is refused, as is a value that
    // does not fit T. With an unsigned T, as for a list's count, a minus sign is refused as well.
    return error == std::errc() && end == text.data() + text.size();
}

bool ParseBoolean(std::string_view text, bool& value) {
    if (text != "true" && text != "false") return false;
    value = text == "true";
    return true;
}

// Items between braces, for the three array types.
template <class T, class ParseItem> bool ParseArray(std::string_view text, std::vector<T>& items, ParseItem parseItem) {
    // The size test keeps a lone brace from passing as both ends and the length below from
    // wrapping under zero.
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') return false;
    std::string_view inner = text.substr(1, text.size() - 2);
    items.clear();
    // Split would give one empty part here, which the item parsers would refuse, so {} is settled
    // first. The empty part after the comma in {1,} does reach the item parser.
    if (inner.empty()) return true;
    for (std::string_view part : Split(inner, ',')) {
        T item{};
        if (!parseItem(part, item)) return false;
        items.push_back(item);
    }
    return true;
}

bool ParseList(std::string_view text, std::vector<std::string>& items, std::string& error) {
    // The last match is taken, because an item may itself contain the same characters. In "[a|b]
    // n=2" it is found at 4, so the count starts at 8 and the items are the 3 characters from 1
    // on. The opening bracket keeps a match from being at 0, so close - 1 cannot wrap.
    std::size_t close = text.rfind("] n=");
    std::size_t count = 0;
    if (text.empty() || text.front() != '[' || close == std::string_view::npos ||
        !ParseInteger(text.substr(close + 4), count)) {
        error = "is not a list such as [a|b] n=2";
        return false;
    }
    std::string_view inner = text.substr(1, close - 1);
    items.clear();
    // Only a count of 0 makes empty brackets an empty list. With n=1 they go on to Split, which
    // yields the one empty text.
    if (count == 0 && inner.empty()) return true;
    for (std::string_view part : Split(inner, '|')) items.emplace_back(part);
    // The count reveals an item that held the separator: a list of the single item "a|b" prints as
    // [a|b] n=1 but splits into 2.
    if (items.size() != count) {
        error = "holds " + std::to_string(items.size()) + " items between | but says n=" + std::to_string(count) +
                " (an item with | in it cannot be told apart)";
        return false;
    }
    return true;
}

// On failure error is set to the end of a sentence that the caller starts with the member's name,
// and out may already hold a default or partial value, so it must be ignored.
bool ParseValue(NrbfType type, std::string_view text, NrbfValue& out, std::string& error) {
    // This comes before the switch so that a nullable type reads null whatever its own syntax is.
    // For a type that is not nullable, the word goes to that type's parser.
    if (text == "null" && IsNullable(type)) {
        out = NrbfNull{};
        return true;
    }
    bool ok = false;
    switch (type) {
    case NrbfType::Boolean: {
        bool value = false;
        ok = ParseBoolean(text, value);
        out = value;
        break;
    }
    case NrbfType::Int32: {
        std::int32_t value = 0;
        ok = ParseInteger(text, value);
        out = value;
        break;
    }
    case NrbfType::Int64: {
        std::int64_t value = 0;
        ok = ParseInteger(text, value);
        out = value;
        break;
    }
    case NrbfType::Single: {
        float value = 0;
        ok = NrbfNumberText::ParseSingle(text, value);
        out = value;
        break;
    }
    case NrbfType::Double: {
        double value = 0;
        ok = NrbfNumberText::ParseDouble(text, value);
        out = value;
        break;
    }
    case NrbfType::String:
        // Any text is valid here, the empty one included: "name=" gives an empty text, not null.
        out = std::string(text);
        return true;
    case NrbfType::StringList: {
        std::vector<std::string> items;
        if (!ParseList(text, items, error)) return false;
        out = std::move(items);
        return true;
    }
    case NrbfType::SingleArray: {
        std::vector<float> items;
        ok = ParseArray(text, items, NrbfNumberText::ParseSingle);
        out = std::move(items);
        break;
    }
    case NrbfType::Int32Array: {
        std::vector<std::int32_t> items;
        ok = ParseArray(text, items, ParseInteger<std::int32_t>);
        out = std::move(items);
        break;
    }
    case NrbfType::BooleanArray: {
        std::vector<bool> items;
        std::vector<char> flags;
        ok = ParseArray(text, flags, [](std::string_view part, char& flag) {
            bool value = false;
            bool parsed = ParseBoolean(part, value);
            flag = value ? 1 : 0;
            return parsed;
        });
        for (char flag : flags) items.push_back(flag != 0);
        out = std::move(items);
        break;
    }
    }
    if (!ok) error = std::string("is not a valid ") + ToString(type);
    return ok;
}

NrbfRecordResult Failure(std::size_t line, const std::string& message) {
    NrbfRecordResult result;
    result.Error = "line " + std::to_string(line) + ": " + message;
    return result;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines = Split(text, '\n');
    // The line break that ends a dump leaves one empty part, which is not a line. Just one is
    // dropped, so a further blank line at the end still counts. An empty text ends up with no
    // lines at all, which is why the callers test for that before they read the first.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// An empty result stands both for a line without the prefix and for a prefix with no name after
// it; the callers refuse the two alike.
std::string_view ClassLine(std::string_view line) {
    constexpr std::string_view prefix = "class ";
    return line.starts_with(prefix) ? line.substr(prefix.size()) : std::string_view{};
}

} // namespace

std::string NrbfText::Dump(const NrbfRecord& record) {
    std::string out = "class " + record.ClassName + "\n";
    for (const NrbfMember& member : record.Members)
        out += member.Name + "=" + std::visit(DumpVisitor{}, member.Value) + "\n";
    return out;
}

NrbfRecordResult NrbfText::Parse(std::string_view text, const std::vector<NrbfClassLayout>& layouts) {
    std::vector<std::string_view> lines = Lines(text);
    std::string_view className = lines.empty() ? std::string_view{} : ClassLine(lines.front());
    if (className.empty()) return Failure(1, "a dump starts with \"class Name\"");
    // The first layout with a matching name is used. The other overload then splits the text again
    // and repeats the class check, since it can also be called directly.
    for (const NrbfClassLayout& layout : layouts)
        if (layout.ClassName == className) return Parse(text, layout);
    return Failure(1, "no layout is known for class " + std::string(className));
}

NrbfRecordResult NrbfText::Parse(std::string_view text, const NrbfClassLayout& layout) {
    std::vector<std::string_view> lines = Lines(text);
    std::string_view className = lines.empty() ? std::string_view{} : ClassLine(lines.front());
    if (className.empty()) return Failure(1, "a dump starts with \"class Name\"");
    if (className != layout.ClassName)
        return Failure(1, "the dump is of class " + std::string(className) + ", not " + layout.ClassName);

    NrbfRecordResult result;
    result.Record.ClassName = layout.ClassName;
    for (std::size_t i = 0; i < layout.Members.size(); ++i) {
        const NrbfMemberLayout& member = layout.Members[i];
        std::size_t lineNumber = i + 2;
        if (lineNumber > lines.size()) return Failure(lineNumber, "the dump ends before member '" + member.Name + "'");
        std::string_view line = lines[i + 1];
        // The name ends at the first equals sign; later ones belong to the value, so "title=a=b"
        // gives the value "a=b".
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || line.substr(0, equals) != member.Name)
            return Failure(lineNumber, "expected \"" + member.Name + "=...\"");
        NrbfMember parsed{member.Name, member.Type, NrbfNull{}};
        std::string error;
        if (!ParseValue(member.Type, line.substr(equals + 1), parsed.Value, error))
            return Failure(lineNumber, member.Name + " " + error);
        result.Record.Members.push_back(std::move(parsed));
    }
    if (lines.size() > layout.Members.size() + 1)
        return Failure(layout.Members.size() + 2,
                       "a line follows the last member of " + layout.ClassName + " (or a text holds a line break)");
    return result;
}

} // namespace engine
