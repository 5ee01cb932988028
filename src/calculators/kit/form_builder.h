#pragma once
// Turns a form description into widgets and layouts, recording every named control.
#include "calculators/kit/declared_units.h"
#include "calculators/kit/form_description.h"

#include <QHash>

#include <vector>

class QLayout;

namespace tx::form {

// What the builder made of the named items.
struct BuiltControls {
    QHash<QString, QWidget*> byName;                    // the control itself (edit, label, box, ...)
    QHash<QString, std::vector<QWidget*>> itemWidgets;  // every widget of the item (caption, unit, ...)
    std::vector<const Input*> inputs;                   // in the order of the description
    std::vector<const Result*> results;                 // in the order of the description
    QHash<QString, UnitChoice> unitChoices;             // by the choosing control's name
    std::vector<const Radio*> radios;
};

// Lays `items` out on `owner` (which gets the layout) and records the controls. The items
// must outlive the recorded Input, Result and Radio pointers.
void buildItems(QWidget* owner, Arrange arrange, const Items& items, BuiltControls& built);

}  // namespace tx::form
