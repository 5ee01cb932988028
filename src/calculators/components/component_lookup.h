#pragma once
// What the component frames share: the component database's cursor, and combo boxes
// listing the keys of a table.
#include <string>
#include <vector>

class QComboBox;

namespace tx {

class SqliteQuery;

// The cursor on the component database (Vantoro.db) that the component queries read through.
SqliteQuery& componentRows();

// Replaces the combo box's items by `items`, in their order; no item is selected.
void listItems(QComboBox* combo, const std::vector<std::string>& items);

}  // namespace tx
