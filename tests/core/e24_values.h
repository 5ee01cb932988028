#pragma once
// The E24 preferred values over four decades, 1.0 ... 9100 (the shipped scv.csv).
#include <vector>

namespace tx::test {

inline std::vector<long double> e24Values() {
    static const long double kMantissas[] = {1.0L, 1.1L, 1.2L, 1.3L, 1.5L, 1.6L, 1.8L, 2.0L, 2.2L, 2.4L, 2.7L, 3.0L,
                                             3.3L, 3.6L, 3.9L, 4.3L, 4.7L, 5.1L, 5.6L, 6.2L, 6.8L, 7.5L, 8.2L, 9.1L};
    std::vector<long double> values;
    for (long double decade : {1.0L, 10.0L, 100.0L, 1000.0L})
        for (long double m : kMantissas) values.push_back(m * decade);
    return values;
}

}  // namespace tx::test
