#pragma once
// A radio group: a group box holding one radio button per item, in a QButtonGroup whose
// ids are the item indexes.
#include <QString>
#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QWidget;

namespace tx {

// `checked` is the item selected at start (-1: none); items fill `columns` columns top to bottom.
QGroupBox* radioGroup(const QString& objectName, const QString& title, const QStringList& items, int checked,
                      QWidget* parent, int columns = 1);
QButtonGroup* buttonsOf(QGroupBox* group);
// The selected item's index, -1 when none.
int selectedIndex(QGroupBox* group);
// Clears the selection of an exclusive group.
void clearSelection(QGroupBox* group);

}  // namespace tx
