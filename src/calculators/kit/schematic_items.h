#pragma once
// The form items drawn for the filter designers: a schematic with edits and texts over it at
// drawing coordinates, a stack of schematics the frame switches, and the response charts.
#include "calculators/kit/form_description.h"

#include <functional>
#include <vector>

class QWidget;

namespace tx::form {

// How the builder records a named control: the control and every widget of its item.
using RecordControl = std::function<void(const QString& name, QWidget* control, const std::vector<QWidget*>& widgets)>;

// The schematic view with its controls placed over it; records each control (an Input's edit
// also goes to `inputs`). Throws std::logic_error for a control other than an Input or a Text.
QWidget* makeSchematic(const Schematic& schematic, QWidget* owner, const RecordControl& record,
                       std::vector<const Input*>& inputs);
QWidget* makeSchematics(const Schematics& schematics, QWidget* owner);
QWidget* makeChart(const Chart& chart, QWidget* owner);

}  // namespace tx::form
