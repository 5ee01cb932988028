#pragma once
// The captions of a table of line choices, as the items of the radio group that offers them.
#include "core/lines/line_choices.h"

#include <QStringList>

#include <array>
#include <cstddef>

namespace tx {

template <std::size_t N>
QStringList captionsOf(const std::array<NamedValue, N>& table) {
    QStringList items;
    for (const NamedValue& entry : table) items << entry.caption;
    return items;
}

}  // namespace tx
