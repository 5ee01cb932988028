#pragma once
// A table of line choices as the captions and the values of the preset group that offers them.
#include "core/lines/line_choices.h"

#include <QStringList>

#include <array>
#include <cstddef>
#include <vector>

namespace tx {

template <std::size_t N>
QStringList captionsOf(const std::array<NamedValue, N>& table) {
    QStringList items;
    for (const NamedValue& entry : table) items << entry.caption;
    return items;
}

template <std::size_t N>
std::vector<double> valuesOf(const std::array<NamedValue, N>& table) {
    std::vector<double> values;
    for (const NamedValue& entry : table) values.push_back(entry.value);
    return values;
}

}  // namespace tx
