#pragma once
// Guarded bindings of a frame's controls to its handlers: a button's click, a control's exit
// (losing the keyboard focus), a combo box's selection, an edit's every change, a radio
// group's click and a slider's move. Each handler runs through the guard.
#include <functional>

class QAbstractButton;
class QAbstractSlider;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace tx {

// Binds a button's click to a guarded handler.
void onClick(QAbstractButton* button, std::function<void()> handler);

// Binds a control's exit (losing the keyboard focus) to a guarded handler.
void onExit(QWidget* control, std::function<void()> handler);

// Runs the handler, guarded, when the user picks an item.
void onSelect(QComboBox* combo, std::function<void()> handler);

// Runs the handler, guarded, on every change of the edit's text (each keystroke).
void onChange(QLineEdit* edit, std::function<void()> handler);

// Runs the handler, guarded, when the user clicks one of the radio group's buttons.
void onRadio(QGroupBox* group, std::function<void()> handler);

// Runs the handler, guarded, when a track bar's or scroll bar's position changes.
void onSlide(QAbstractSlider* slider, std::function<void()> handler);

}  // namespace tx
