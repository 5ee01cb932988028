#pragma once
// Helpers shared by the fuzz targets.
#include "core/numbers/format_settings.h"

#include <exception>
#include <string_view>

namespace tx::fuzz {

// Installs '.' or ',' as the decimal separator (the other one groups thousands) for the
// lifetime of the object.
class ScopedSeparator {
public:
    explicit ScopedSeparator(char decimal);
    ~ScopedSeparator();
    ScopedSeparator(const ScopedSeparator&) = delete;
    ScopedSeparator& operator=(const ScopedSeparator&) = delete;

private:
    FormatSettings previous_;
};

// The separator picked by an input's first byte.
char separatorOf(std::string_view input);

// The input without its first byte.
std::string_view textOf(std::string_view input);

// Takes the next double's bytes from the front of `input` (zero when it runs out).
double takeDouble(std::string_view& input);

// A message quotes at most 64 characters of the input, none of them a control character.
void expectReadableMessage(const std::exception& error);

}  // namespace tx::fuzz
