#pragma once
// A combo box created with its objectName in one step, never narrower than its longest item.
#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace tx {

// A pick-only combo box showing item `index` (-1: none).
QComboBox* namedComboBox(const QString& name, const QStringList& items, int index, QWidget* parent);
// The width of the field in which the box draws its chosen item, as its style lays it out now,
// and how much of it the item's text leaves clear (the style insets the text within the field).
int comboFieldWidth(const QComboBox* combo);
constexpr int kComboTextInset = 8;

}  // namespace tx
