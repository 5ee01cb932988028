#include "support/rtf_reader.h"

#include <cctype>
#include <stdexcept>

namespace tx::test {
namespace {

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

struct Group {
    int fallbackCount = 1;  // \ucN
    bool skipped = false;   // a destination whose text is not document text (\fonttbl, \*)
};

class Reader {
public:
    explicit Reader(const std::string& rtf) : in_(rtf) {}

    std::vector<std::string> run() {
        if (in_.rfind("{\\rtf", 0) != 0) throw std::runtime_error("not an RTF document");
        while (pos_ < in_.size()) {
            const char c = in_[pos_++];
            if (c == '{') {
                groups_.push_back(groups_.empty() ? Group{} : groups_.back());
            } else if (c == '}') {
                if (groups_.empty()) throw std::runtime_error("unbalanced '}'");
                groups_.pop_back();
                if (groups_.empty()) break;
            } else if (c == '\\') {
                controlWord();
            } else if (c == '\r' || c == '\n') {
                // Line breaks in the file are not text.
            } else {
                text(static_cast<unsigned char>(c));
            }
        }
        if (!groups_.empty()) throw std::runtime_error("unclosed group");
        for (; pos_ < in_.size(); ++pos_)
            if (!std::isspace(static_cast<unsigned char>(in_[pos_]))) throw std::runtime_error("text after the end");
        flushSurrogate();
        if (!line_.empty()) lines_.push_back(line_);
        return lines_;
    }

private:
    void text(char32_t cp) {
        if (groups_.empty()) throw std::runtime_error("text outside the document");
        if (groups_.back().skipped) return;
        if (pendingFallback_ > 0) {
            --pendingFallback_;
            return;
        }
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            highSurrogate_ = cp;
            return;
        }
        if (cp >= 0xDC00 && cp <= 0xDFFF && highSurrogate_) {
            cp = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (cp - 0xDC00);
            highSurrogate_ = 0;
        }
        flushSurrogate();
        appendUtf8(line_, cp);
    }

    void flushSurrogate() {
        if (highSurrogate_) throw std::runtime_error("lone high surrogate");
    }

    void controlWord() {
        if (pos_ >= in_.size()) throw std::runtime_error("truncated control word");
        const char c = in_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            if (c == '\\' || c == '{' || c == '}') {
                text(static_cast<unsigned char>(c));
            } else if (c == '*') {
                groups_.back().skipped = true;
            } else if (c == '\'') {
                if (pos_ + 2 > in_.size()) throw std::runtime_error("truncated \\'");
                text(static_cast<char32_t>(std::stoi(in_.substr(pos_, 2), nullptr, 16)));
                pos_ += 2;
            }
            return;
        }
        std::string word;
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_]))) word += in_[pos_++];
        std::string digits;
        if (pos_ < in_.size() && (in_[pos_] == '-' || std::isdigit(static_cast<unsigned char>(in_[pos_]))))
            digits += in_[pos_++];
        while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) digits += in_[pos_++];
        // A blank delimiter belongs to the control word; any other character is text again.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        const int value = digits.empty() || digits == "-" ? 0 : std::stoi(digits);
        if (word == "par") {
            if (!groups_.back().skipped) {
                flushSurrogate();
                lines_.push_back(line_);
                line_.clear();
            }
        } else if (word == "tab") {
            text('\t');
        } else if (word == "uc") {
            groups_.back().fallbackCount = value;
        } else if (word == "u") {
            text(static_cast<char32_t>(value < 0 ? value + 0x10000 : value));
            pendingFallback_ = groups_.back().fallbackCount;
        } else if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info") {
            groups_.back().skipped = true;
        }
    }

    const std::string& in_;
    std::size_t pos_ = 0;
    std::vector<Group> groups_;
    std::vector<std::string> lines_;
    std::string line_;
    int pendingFallback_ = 0;
    char32_t highSurrogate_ = 0;
};

}  // namespace

std::vector<std::string> readRtfLines(const std::string& rtf) { return Reader(rtf).run(); }

}  // namespace tx::test
