#pragma once
// The units a form description declares on its inputs and results: finding them in the unit
// tables, the unit an input's text is written in now, and converting an edit's number when
// the user picks another unit.
#include "calculators/kit/form_description.h"

class QComboBox;
class QLineEdit;

namespace tx::form {

// A number converted into another unit is written with 12 significant digits: more than any
// typed value has, and few enough that a conversion and its way back give the typed text again
// (3 mm to mil and back is "3", not "2.99999999999999").
inline constexpr int kConvertedDigits = 12;

// The unit of the quantity's table written `symbol`; throws std::logic_error when there is
// none (a description naming a unit its quantity lacks).
const Unit& unitNamed(Quantity quantity, const QString& symbol);

// The unit the input's text is written in: the one its unit box shows (`box`, null without
// unit choices), else its declared unit; null when it declares no quantity.
const Unit* currentUnit(const Input& in, const QComboBox* box);

// Checks every unit the items declare against the tables: std::logic_error for a unit its
// quantity lacks, a unit box without its start unit, a unit choice without one unit per item.
// The builder runs it before it makes any widget.
void checkDeclaredUnits(const Items& items);

// Sets the unit box of a checked input (null: none) to its start unit and makes picking
// another unit convert the edit's number (a text that is no number stays).
void setUpUnitBox(const Input& in, QLineEdit* edit, QComboBox* box);

// A control whose items are units: an input's unit box, or a combo box or radio group that
// declares its items as units.
struct UnitChoice {
    QString control;  // objectName
    Quantity quantity;
    std::vector<UnitItem> items;  // the item's text and its unit's symbol, in the items' order
};

// Every unit choice of the description, in its order; throws std::logic_error for a choice
// naming a unit its quantity lacks or not one unit per item.
std::vector<UnitChoice> unitChoicesOf(const Description& description);
UnitChoice unitChoiceOf(const Combo& combo);
UnitChoice unitChoiceOf(const Radio& radio);

// The report's unit of a result: its unit text, else its declared unit (none for a value
// that carries its unit, SI-prefixed or as the frame prints it; a unit that follows a unit
// choice is read from the choice).
QString reportedUnit(const Result& r);

}  // namespace tx::form
