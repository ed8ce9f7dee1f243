#include "engine/reflection/JsonParse.h"

#include "engine/reflection/LoadContext.h"
#include "engine/reflection/LoadError.h"
#include "engine/storage/StorageFile.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

namespace {
struct TooDeep {};

// nlohmann reports a number like 1e400 as out_of_range, not as a parse error; a stream that cannot
// be read (a folder opened as a file) throws from the library's read. Copying or walking a value
// recurses, so a document nested past any sane depth is refused here, before anyone does.
template <class Source> bool Parse(Source&& source, std::string& error, nlohmann::json& out) {
    auto bounded = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= kMaxJsonDepth)
            throw TooDeep{};
        return true;
    };
    try {
        out = nlohmann::json::parse(source, bounded);
    } catch (const TooDeep&) {
        error = "malformed JSON: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    } catch (const nlohmann::json::exception& e) {
        error = std::string("malformed JSON: ") + e.what();
        return false;
    } catch (const std::ios_base::failure& e) {
        error = std::string("cannot read: ") + e.what();
        return false;
    }
    return true;
}
} // namespace

bool ParseJson(std::istream& in, const std::string& file, nlohmann::json& out, std::string& error) {
    if (Parse(in, error, out)) return true;
    error = file + ": /: " + error;
    return false;
}

bool ParseJson(std::string_view text, const std::string& file, nlohmann::json& out, std::string& error) {
    if (Parse(text, error, out)) return true;
    error = file + ": /: " + error;
    return false;
}

nlohmann::json ParseJson(std::istream& in, LoadContext& context) {
    nlohmann::json out;
    std::string error;
    // Passes the bare message, because Fail puts the file and path in front.
    if (!Parse(in, error, out)) context.Fail(error);
    return out;
}

bool IsFloat(const nlohmann::json& value) {
    if (!value.is_number()) return false;
    double number = value.get<double>();
    // 1e39 is finite as a double but above the float maximum of about 3.4e38, so it is refused.
    return std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max();
}

bool ReadContentFile(const std::filesystem::path& file, const std::string& shown, std::string& text, std::string& error,
                     bool& missing) {
    std::vector<std::uint8_t> bytes;
    std::string why;
    StorageFile::ReadResult read = StorageFile::Read(file, bytes, why, kMaxContentFileBytes);
    // Set on success as well as failure, so an old value in the caller's flag does not survive.
    missing = read == StorageFile::ReadResult::Missing;
    if (read != StorageFile::ReadResult::Read) {
        // `why` starts with the full path; the shown name is enough.
        std::string reason = why.substr(why.rfind(": ") == std::string::npos ? 0 : why.rfind(": ") + 2);
        // The reason is what follows the last ": ", so "a: b: c" gives "c"; text without that
        // separator is kept whole.
        error = shown + ": /: cannot read: " + reason;
        return false;
    }
    text.assign(bytes.begin(), bytes.end());
    return true;
}

bool ParseJsonFile(const std::filesystem::path& file, const std::string& shown, nlohmann::json& out, std::string& error,
                   bool& missing) {
    std::string text;
    if (!ReadContentFile(file, shown, text, error, missing)) return false;
    return ParseJson(std::string_view(text), shown, out, error);
}

nlohmann::json ParseJsonFile(const std::filesystem::path& file, LoadContext& context, const std::string& notFound) {
    std::string text;
    std::string error;
    bool missing = false;
    if (!ReadContentFile(file, context.file(), text, error, missing)) {
        if (missing) throw LoadError(context.file() + ": " + notFound); // about the file, not a place in it
        throw LoadError(error);
    }
    nlohmann::json out;
    if (!Parse(std::string_view(text), error, out)) context.Fail(error);
    return out;
}

} // namespace engine
