#pragma once
// A combo box created with its objectName in one step, and guarded bindings for a combo
// box's selection, an edit's every change, a radio group's click and a slider's move.
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractSlider;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace tx {

// A pick-only combo box showing item `index` (-1: none).
QComboBox* namedComboBox(const QString& name, const QStringList& items, int index, QWidget* parent);
// The width of the field in which the box draws its chosen item, as its style lays it out now,
// and how much of it the item's text leaves clear (the style insets the text within the field).
int comboFieldWidth(const QComboBox* combo);
constexpr int kComboTextInset = 8;

// Runs the handler, guarded, when the user picks an item.
void onSelect(QComboBox* combo, std::function<void()> handler);

// Runs the handler, guarded, on every change of the edit's text (each keystroke).
void onChange(QLineEdit* edit, std::function<void()> handler);

// Runs the handler, guarded, when the user clicks one of the radio group's buttons.
void onRadio(QGroupBox* group, std::function<void()> handler);

// Runs the handler, guarded, when a track bar's or scroll bar's position changes.
void onSlide(QAbstractSlider* slider, std::function<void()> handler);

}  // namespace tx
