#include "core/networks/touchstone_reader.h"

#include "core/numbers/constants.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace tx {
namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";
constexpr double kDegree = static_cast<double>(kPi) / 180;

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// A text with each control character shown as '?'.
std::string printable(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return out;
}

// A word as a message quotes it: at most 32 characters.
std::string quoted(std::string_view word) {
    return "\"" + printable(word.substr(0, 32)) + (word.size() > 32 ? "…\"" : "\"");
}

// The blank-separated words of a line.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    std::optional<std::string_view> next() {
        const std::size_t start = rest_.find_first_not_of(kBlanks);
        if (start == std::string_view::npos) return std::nullopt;
        rest_.remove_prefix(start);
        const std::size_t end = std::min(rest_.find_first_of(kBlanks), rest_.size());
        const std::string_view word = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return word;
    }

private:
    std::string_view rest_;
};

// A number as Touchstone writes it: an optional sign, digits with an optional point and
// exponent; nothing else in the word, and finite.
std::optional<double> numberOf(std::string_view word) {
    if (!word.empty() && word.front() == '+') {
        word.remove_prefix(1);
        if (!word.empty() && (word.front() == '+' || word.front() == '-')) return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

enum class Format { MagnitudeAngle, DecibelAngle, RealImaginary };

struct Options {
    double unit = 1e9;  // GHz
    char parameter = 's';
    Format format = Format::MagnitudeAngle;
    double r = 50;
};

class Reader {
public:
    Reader(int ports, std::string_view name) : values_(ports == 2 ? 9 : 3), name_(printable(name)) {}

    // Reads one line (without its LF); false once the network data has ended.
    bool line(std::string_view text) {
        ++number_;
        text = text.substr(0, text.find('!'));
        Words words(text);
        const auto first = words.next();
        if (!first) return true;
        if (first->front() == '#') {
            if (!options_) options_ = readOptions(first->substr(1), words);
            return true;
        }
        if (first->front() == '[') fail("a Touchstone 2 file (only version 1 files are read)");
        if (!options_)
            fail(numberOf(*first) ? "not a Touchstone file (no option line before the data)"
                                  : "not a Touchstone file (" + quoted(*first) + " is not a number)");
        return data(*first, words);
    }

    OnePortSweep finish() {
        if (sweep_.frequencies.empty()) fail("the file holds no data");
        sweep_.referenceResistance = options_->r;
        return std::move(sweep_);
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw TouchstoneError(name_ + ", line " + std::to_string(number_) + ": " + what);
    }

    double number(std::string_view word) const {
        const auto value = numberOf(word);
        if (!value) fail(quoted(word) + " is not a number");
        return *value;
    }

    Options readOptions(std::string_view glued, Words& words) {
        Options o;
        for (auto word = glued.empty() ? words.next() : std::optional(glued); word; word = words.next()) {
            const std::string w = lowered(*word);
            if (w == "hz" || w == "khz" || w == "mhz" || w == "ghz")
                o.unit = w == "hz" ? 1 : w == "khz" ? 1e3 : w == "mhz" ? 1e6 : 1e9;
            else if (w == "s" || w == "z" || w == "y")
                o.parameter = w.front();
            else if (w == "h" || w == "g")
                fail(quoted(*word) + " parameters describe no one-port load");
            else if (w == "ma" || w == "db" || w == "ri")
                o.format = w == "ma"   ? Format::MagnitudeAngle
                           : w == "db" ? Format::DecibelAngle
                                       : Format::RealImaginary;
            else if (w == "r") {
                const auto value = words.next();
                if (!value) fail("R has no value");
                o.r = number(*value);
                if (!(o.r > 0)) fail("the reference resistance R is not positive");
            } else
                fail("unknown parameter or format " + quoted(*word));
        }
        return o;
    }

    bool data(std::string_view first, Words& words) {
        std::array<double, 9> v{};
        std::size_t count = 0;
        for (auto word = std::optional(first); word; word = words.next()) {
            const double value = number(*word);
            if (count < v.size()) v[count] = value;
            ++count;
        }
        const double f = v[0] * options_->unit;
        const bool after = !sweep_.frequencies.empty();
        // A two-port file's noise data (five numbers a line) starts again at a lower frequency.
        if (values_ == 9 && count == 5 && after && f <= sweep_.frequencies.back()) return false;
        if (count < values_) fail("too few numbers (" + std::to_string(values_) + " expected)");
        if (count > values_) fail("too many numbers (" + std::to_string(values_) + " expected)");
        if (!(f > 0)) fail("the frequency is not positive");
        if (!std::isfinite(f)) fail("the frequency is too large");
        if (after && !(f > sweep_.frequencies.back())) fail("the frequency does not ascend");
        if (sweep_.frequencies.size() == kTouchstoneMaxPoints) fail("more than 100,000 points");

        const std::complex<double> s = reflection(v[1], v[2]);
        if (!std::isfinite(s.real()) || !std::isfinite(s.imag())) fail("the load has no finite reflection");
        if (std::abs(s) > 1 + 1e-9 && sweep_.activeLoadLine == 0) sweep_.activeLoadLine = number_;
        sweep_.frequencies.push_back(f);
        sweep_.reflections.push_back(s);
        return true;
    }

    // The pair as S11 against R: version-1 Z and Y are normalised to R.
    std::complex<double> reflection(double a, double b) const {
        std::complex<double> value;
        switch (options_->format) {
            case Format::RealImaginary:
                value = {a, b};
                break;
            case Format::MagnitudeAngle:
                value = std::polar(a, b * kDegree);
                break;
            case Format::DecibelAngle:
                value = std::polar(std::pow(10.0, a / 20), b * kDegree);
                break;
        }
        if (options_->parameter == 'z') return (value - 1.0) / (value + 1.0);
        if (options_->parameter == 'y') return (1.0 - value) / (1.0 + value);
        return value;
    }

    const std::size_t values_;
    const std::string name_;
    int number_ = 0;
    std::optional<Options> options_;
    OnePortSweep sweep_;
};

}  // namespace

OnePortSweep readTouchstone(std::string_view text, int ports, std::string_view name) {
    if (text.size() > kTouchstoneMaxBytes) throw TouchstoneError(printable(name) + " is larger than 32 MiB");
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a UTF-8 byte-order mark
    Reader reader(ports, name);
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (!reader.line(text.substr(start, end - start))) break;
        start = end + 1;
    }
    return reader.finish();
}

OnePortSweep readTouchstoneFile(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string name = printable(file.filename().string());
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) throw TouchstoneError(name + " cannot be read");
    if (size > kTouchstoneMaxBytes) throw TouchstoneError(name + " is larger than 32 MiB");
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) throw TouchstoneError(name + " cannot be read");
    return readTouchstone(text, lowered(file.extension().string()) == ".s2p" ? 2 : 1, name);
}

}  // namespace tx
