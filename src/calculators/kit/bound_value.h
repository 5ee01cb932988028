#pragma once
// A value a frame keeps in a field and shows in a label or edit with a printf-style pattern:
// setting it does both, as the frames' store-and-show setters do.
#include "calculators/kit/number_io.h"

#include <string>
#include <string_view>

class QWidget;

namespace tx {

template <typename Number>
class BoundValue {
public:
    BoundValue(Number& field, QWidget* control, std::string_view pattern)
        : field_(field), control_(control), pattern_(pattern) {}
    void set(Number value) {
        field_ = value;
        showNumberIn(control_, pattern_, value);
    }

private:
    Number& field_;
    QWidget* control_;
    std::string pattern_;
};

}  // namespace tx
