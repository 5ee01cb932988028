/*
 * Gives the component frames one common database cursor and a way to fill their combo boxes.
 */
#include "calculators/components/component_lookup.h"

#include "data/data_module.h"

#include <QComboBox>
#include <QStringList>

namespace tx {

SqliteQuery& componentRows() { return DataModule1().componentRows; }

void listItems(QComboBox* combo, const std::vector<std::string>& items) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items) texts << QString::fromStdString(item);
    combo->clear();
    combo->addItems(texts);
    // Qt selects the first item when an empty box is filled; this undoes it.
    combo->setCurrentIndex(-1);
}

}  // namespace tx
