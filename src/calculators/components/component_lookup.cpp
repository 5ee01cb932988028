#include "calculators/components/component_lookup.h"

#include "data/data_module.h"
#include "shell/frame_kit.h"

#include <QComboBox>
#include <QStringList>

namespace tx {

SqliteQuery& componentQuery() { return DataModule1().FDQuery2; }

void fillFromQuery(QComboBox* combo, const QString& sql, const QString& column) {
    SqliteQuery& query = componentQuery();
    query.open(ss(sql));
    const std::string name = ss(column);
    QStringList items;
    for (; !query.eof(); query.next()) items << qs(query.fieldAsString(name));
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(-1);
}

SqliteQuery& openRow(const QString& sqlWithKey, const QString& key) {
    SqliteQuery& query = componentQuery();
    query.open(ss(sqlWithKey), {ss(key)});
    return query;
}

QString columnText(const SqliteQuery& row, const char* column) {
    return row.eof() ? QString() : qs(row.fieldAsString(column));
}

}  // namespace tx
