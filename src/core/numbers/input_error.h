#pragma once
// A refusal of one input of a calculation: the message, and which input it is about (one of
// the calculation's own enumeration of inputs), so that the caller can name it and put the
// focus there.
#include <cmath>
#include <stdexcept>
#include <string>

namespace tx {

template <class Field>
class InputError : public std::invalid_argument {
public:
    InputError(Field field, const std::string& message) : std::invalid_argument(message), field_(field) {}
    Field field() const { return field_; }

private:
    Field field_;
};

// Refuses a value that is not finite and greater than 0: "The <what> must be greater than 0".
template <class Field>
void requirePositive(double value, Field field, const std::string& what) {
    if (!(value > 0) || !std::isfinite(value))
        throw InputError<Field>(field, "The " + what + " must be greater than 0");
}

}  // namespace tx
