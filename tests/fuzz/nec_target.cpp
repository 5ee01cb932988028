// Fuzz target of the NEC export: the Moxon rectangle, Hentenna and Yagi decks of any design
// inputs. A design the builders refuse is fine; a deck they write must be one nec2c reads:
// its cards in order, numbers with "." and no NaN or infinity, wires of printed length.
#include "core/antennas/nec_models.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace tx::fuzz {
namespace {

constexpr std::size_t kLongestCard = 133;  // nec2c reads no more of a line

std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> fields;
    for (std::size_t start = 0; start < line.size();) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (end > start) fields.emplace_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

// A number as NEC reads it: optional sign, digits, "." and digits, optional exponent.
double decimal(const std::string& field, const std::string& card) {
    const std::size_t exponent = std::min(field.find('e'), field.size());
    const std::string_view mantissa = std::string_view(field).substr(0, exponent);
    const std::size_t point = mantissa.find('.');
    const std::size_t digitsFrom = mantissa.starts_with('-') ? 1 : 0;
    bool shaped = point != std::string::npos && point > digitsFrom && point + 1 < mantissa.size();
    for (std::size_t i = digitsFrom; i < mantissa.size(); ++i)
        shaped = shaped && (i == point || std::isdigit(static_cast<unsigned char>(mantissa[i])));
    if (exponent < field.size()) {
        shaped = shaped && exponent + 2 < field.size() && (field[exponent + 1] == '+' || field[exponent + 1] == '-');
        for (std::size_t i = exponent + 2; i < field.size(); ++i)
            shaped = shaped && std::isdigit(static_cast<unsigned char>(field[i]));
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    expect(shaped && ec == std::errc() && end == field.data() + field.size() && std::isfinite(value),
           "\"" + field + "\" is no decimal number in " + card);
    return value;
}

long integer(const std::string& field, const std::string& card) {
    long value = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    expect(ec == std::errc() && end == field.data() + field.size(), "\"" + field + "\" is no integer in " + card);
    return value;
}

void expectWellFormedDeck(const std::string& deck) {
    expect(!deck.empty() && deck.back() == '\n', "the deck does not end with a line break");
    std::string lower(deck);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    expect(lower.find("nan") == std::string::npos && lower.find("inf") == std::string::npos,
           "the deck holds NaN or infinity");
    std::vector<std::string> cards;
    for (std::size_t start = 0; start < deck.size();) {
        const std::size_t end = deck.find('\n', start);
        cards.push_back(deck.substr(start, end - start));
        start = end + 1;
    }
    std::size_t at = 0;
    const auto next = [&]() -> const std::string& {
        expect(at < cards.size(), "the deck ends early");
        const std::string& card = cards[at++];
        expect(card.size() <= kLongestCard, "a card of " + std::to_string(card.size()) + " characters");
        for (const char c : card) expect(c >= 0x20 && c < 0x7F, "a control character in " + card);
        return card;
    };
    while (at < cards.size() && cards[at].starts_with("CM ")) {
        const std::string& comment = next();
        for (std::size_t i = 1; i + 1 < comment.size(); ++i)
            expect(!(comment[i] == ',' && std::isdigit(static_cast<unsigned char>(comment[i - 1])) &&
                     std::isdigit(static_cast<unsigned char>(comment[i + 1]))),
                   "a decimal comma in " + comment);
    }
    expect(next() == "CE", "no CE card after the comments");
    std::vector<long> segments;
    while (at < cards.size() && cards[at].starts_with("GW ")) {
        const std::string& card = next();
        const auto f = splitFields(card);
        expect(f.size() == 10, "a GW card of " + std::to_string(f.size()) + " fields");
        expect(integer(f[1], card) == static_cast<long>(segments.size() + 1), "tags out of order at " + card);
        segments.push_back(integer(f[2], card));
        expect(segments.back() >= 1, "a wire without segments: " + card);
        double v[7];
        for (int i = 0; i < 7; ++i) v[i] = decimal(f[3 + i], card);
        expect(v[0] != v[3] || v[1] != v[4] || v[2] != v[5], "a wire of no printed length: " + card);
        expect(v[6] > 0, "a wire radius of 0: " + card);
    }
    expect(!segments.empty(), "a deck without wires");
    expect(next() == "GE 0", "no GE card after the wires");
    const std::string& source = next();
    const auto ex = splitFields(source);
    expect(ex.size() == 7 && ex[0] == "EX", "no EX card: " + source);
    const long tag = integer(ex[2], source), segment = integer(ex[3], source);
    expect(tag >= 1 && tag <= static_cast<long>(segments.size()) && segment >= 1 &&
               segment <= segments[static_cast<std::size_t>(tag - 1)],
           "the source is on no segment: " + source);
    const std::string& frequency = next();
    const auto fr = splitFields(frequency);
    expect(fr.size() == 7 && fr[0] == "FR" && decimal(fr[5], frequency) > 0, "no FR card of a frequency: " + frequency);
    expect(next().starts_with("RP "), "no RP card");
    expect(next() == "EN" && at == cards.size(), "the deck does not end with EN");
}

NecModel modelOf(unsigned char pick, double frequency, double diameter) {
    switch (pick % 3) {
        case 0: {
            // As the Moxon frame: the diameter in one of its units, in metres for the deck.
            const auto unit = static_cast<MoxonUnit>(pick / 3 % 4);
            const MoxonDesign design = designMoxon(frequency, diameter, unit);
            const long double metres =
                diameter * moxonWavelengthConstant(MoxonUnit::Meters) / moxonWavelengthConstant(unit);
            return moxonNecModel(design, static_cast<double>(metres));
        }
        case 1:
            return hentennaNecModel(frequency);
        default:
            return yagiNecModel(frequency);
    }
}

}  // namespace

void necExport(std::string_view input) {
    const unsigned char pick = input.empty() ? 0 : static_cast<unsigned char>(input.front());
    std::string_view values = textOf(input);
    const double frequency = takeDouble(values);
    const double diameter = takeDouble(values);
    NecModel model;
    try {
        model = modelOf(pick, frequency, diameter);
    } catch (const std::invalid_argument&) {
        return;  // the frame shows the builder's message
    }
    expectWellFormedDeck(necDeck(model));
}

}  // namespace tx::fuzz
