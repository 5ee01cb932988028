// TComplex text form ("3 + 4i") and its reader.
#include "core/complex/complex.h"

#include "core/numbers/numbers.h"
#include "core/numbers/quoted_input.h"

#include <cctype>
#include <cmath>
#include <optional>

namespace tx {

namespace {

// The general form of a part, with the provider's decimal separator.
std::string generalText(double value, IFormatProvider provider) {
    std::string text = formatGeneral(value);
    const char global = formatSettings().decimalSeparator;
    if (provider && provider->decimalSeparator != global)
        for (char& c : text)
            if (c == global) c = provider->decimalSeparator;
    return text;
}

// The locale-independent number reader: leading blanks, an optional sign, digits with '.'
// as decimal point and an optional exponent. Returns where reading stops: the first
// character that cannot continue a number.
size_t numberStop(std::string_view text, size_t from) {
    size_t i = from;
    const auto skipDigits = [&] {
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    };
    const auto skipSign = [&] {
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    };
    while (i < text.size() && text[i] == ' ') ++i;
    skipSign();
    skipDigits();
    if (i < text.size() && text[i] == '.') ++i, skipDigits();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) ++i, skipSign(), skipDigits();
    return i;
}

// The text as one number, when the reader takes all of it and it is complete.
std::optional<double> number(std::string_view text) {
    if (numberStop(text, 0) != text.size()) return std::nullopt;
    const auto value = parseInvariantExtended(text);
    if (!value || !std::isfinite(static_cast<double>(*value))) return std::nullopt;
    return static_cast<double>(*value);
}

// Reads a complex number from left to right, keeping the position of the current
// remainder so that an error can show where reading stopped.
class ComplexReader {
public:
    explicit ComplexReader(std::string_view text) : text_(text) {}

    TComplex read() {
        const double real = readNumber("Could not parse real portion");
        stripBlanks();
        if (atEnd()) return TComplex::From(real);

        double sign = 0;
        if (remainder().front() == '-')
            sign = -1;
        else if (remainder().front() == '+')
            sign = 1;
        else
            fail("Could not parse required '+' (or '-') symbol");
        ++pos_;
        stripBlanks();

        const ComplexSettings& settings = complexSettings();
        if (settings.symbolBeforeNumber) {
            expectSymbol(settings.imaginarySymbol);
            stripBlanks();
        }
        const double magnitude = readNumber("Could not parse imaginary portion");
        if (!settings.symbolBeforeNumber) {
            stripBlanks();
            expectSymbol(settings.imaginarySymbol);
        }
        stripBlanks();
        if (!atEnd()) fail("Unexpected characters");
        return TComplex::From(real, sign * magnitude);
    }

private:
    std::string_view remainder() const { return text_.substr(pos_); }
    bool atEnd() const { return pos_ >= text_.size(); }

    void stripBlanks() {
        while (!atEnd() && text_[pos_] == ' ') ++pos_;
    }

    // The text around the stop, up to half the quoted length on each side.
    [[noreturn]] void fail(const std::string& message) const {
        throw ComplexConversionError(format("%s [%s<?>%s]", {message, quotedInputEnd(text_.substr(0, pos_), kHalfQuote),
                                                             quotedInput(remainder(), kHalfQuote)}));
    }

    // The number before the reader's stop (all of the remainder when it is one number); the
    // remainder then starts at the stop.
    double readNumber(const std::string& message) {
        const size_t stop = numberStop(text_, pos_);
        const auto value = number(text_.substr(pos_, stop - pos_));
        pos_ = stop;
        if (!value) fail(message);
        return *value;
    }

    void expectSymbol(const std::string& symbol) {
        const std::string_view head = remainder().substr(0, symbol.size());
        bool matches = head.size() == symbol.size();
        for (size_t i = 0; matches && i < head.size(); ++i)
            matches = std::toupper(static_cast<unsigned char>(head[i])) ==
                      std::toupper(static_cast<unsigned char>(symbol[i]));
        if (!matches) fail(format("Could not parse required '%s' symbol", {symbol}));
        pos_ += symbol.size();
    }

    static constexpr size_t kHalfQuote = kQuotedCharacters / 2;
    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

std::string TComplex::ToString(IFormatProvider AProvider) const {
    const ComplexSettings& settings = complexSettings();
    const std::string r = generalText(Real, AProvider);
    const std::string m = generalText(std::fabs(Imaginary), AProvider);
    const std::string s = Imaginary >= 0 ? "+" : "-";  // a NaN imaginary part gets "-"
    if (settings.symbolBeforeNumber) return r + " " + s + " " + settings.imaginarySymbol + m;
    return r + " " + s + " " + m + settings.imaginarySymbol;
}

TComplex TComplex::Parse(std::string_view AText, IFormatProvider) { return ComplexReader(AText).read(); }

}  // namespace tx
