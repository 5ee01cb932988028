#pragma once
// Reading the component database for the frames that show its rows: a list of keys for a
// combo box, and the row of one key. Both use the shared component query, which holds
// one result at a time.
#include <QString>

class QComboBox;

namespace tx {

class SqliteQuery;

// The component database's shared query (the data module's second query).
SqliteQuery& componentQuery();

// Opens `sql` and replaces the combo box's items by `column` of every row, in the order
// the database returns them; no item is selected.
void fillFromQuery(QComboBox* combo, const QString& sql, const QString& column);

// Opens `sqlWithKey` (a statement ending in "=?1") with `key` bound as its one parameter,
// so any text, quotes included, is compared as a value. The query is left on the first row
// (or at its end when no row matches).
SqliteQuery& openRow(const QString& sqlWithKey, const QString& key);

// A column of the current row as text; "" when no row matched.
QString columnText(const SqliteQuery& row, const char* column);

}  // namespace tx
