#include "engine/serialization/NrbfNumberText.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace engine {
namespace {

// All significant digits of |value| up to `count`, correctly rounded, and the decimal exponent of the first.
void ScientificDigits(double value, int count, std::string& digits, int& exponent) {
    char buffer[1024];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, count - 1);
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    std::size_t e = text.find('e');
    digits.clear();
    exponent = 0;
    if (error != std::errc() || e == std::string_view::npos) {
        digits = std::string(static_cast<std::size_t>(count), '0');
        return;
    }
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
}

// The significant digits of the exact binary value, rounded half away from zero as the runtime does (the C
// library rounds exact ties to even), and the decimal exponent of the first digit.
void RoundedDigits(double value, int precision, std::string& digits, int& exponent) {
    // Thirty digits more decide the rounding unless they read as an exact half; then only all of them do,
    // and 800 digits hold every double exactly.
    constexpr int guard = 30;
    std::string all;
    ScientificDigits(value, precision + guard, all, exponent);
    auto cut = static_cast<std::size_t>(precision);
    if (all[cut] == '5' && all.find_first_not_of('0', cut + 1) == std::string::npos)
        ScientificDigits(value, 800, all, exponent);

    digits = all.substr(0, cut);
    if (all[cut] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[i - 1];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// The "G" format of .NET at a given precision: exponent form when the exponent is below -4 or not below the
// precision, with at least two exponent digits.
std::string FormatGeneral(double value, int precision) {
    std::string digits;
    int exponent = 0;
    RoundedDigits(value, precision, digits, exponent);

    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + std::string.
    std::string out;
    if (value < 0) out.push_back('-');
    if (exponent >= precision || exponent < -4) {
        out.push_back(digits[0]);
        if (digits.size() > 1) out.append(".").append(digits, 1);
        int magnitude = exponent < 0 ? -exponent : exponent;
        out.append(exponent < 0 ? "E-" : "E+");
        if (magnitude < 10) out.push_back('0');
        out.append(std::to_string(magnitude));
    } else if (exponent < 0) {
        out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    } else {
        auto whole = static_cast<std::size_t>(exponent + 1);
        if (digits.size() <= whole) {
            out.append(digits).append(whole - digits.size(), '0');
        } else {
            out.append(digits, 0, whole).append(".").append(digits, whole);
        }
    }
    return out;
}

template <class T> bool ParseNumber(std::string_view text, T& value) {
    if (text == "NaN") {
        // The runtime's own NaN has the sign bit set.
        value = -std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    if (text == "Infinity") {
        value = std::numeric_limits<T>::infinity();
        return true;
    }
    if (text == "-Infinity") {
        value = -std::numeric_limits<T>::infinity();
        return true;
    }
    if (text.empty() || text.front() == '+') return false;
    // from_chars would accept these spellings too; the dumps never hold them.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E')) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    return error == std::errc() && end == text.data() + text.size();
}

template <class T> std::string FormatRoundTrip(T value, int shortPrecision, int longPrecision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    std::string shortText = FormatGeneral(static_cast<double>(value), shortPrecision);
    T back{};
    if (ParseNumber(shortText, back) && back == value) return shortText;
    return FormatGeneral(static_cast<double>(value), longPrecision);
}

} // namespace

std::string NrbfNumberText::FormatSingle(float value) { return FormatRoundTrip(value, 7, 9); }

std::string NrbfNumberText::FormatDouble(double value) { return FormatRoundTrip(value, 15, 17); }

bool NrbfNumberText::ParseSingle(std::string_view text, float& value) { return ParseNumber(text, value); }

bool NrbfNumberText::ParseDouble(std::string_view text, double& value) { return ParseNumber(text, value); }

} // namespace engine
