#pragma once
// Exporting a designed filter as an LTspice schematic: asks for a name, fills the
// schematic template (read from the working folder) with the circuit's values, writes it and
// a copy of the plot settings file into the LTspice circuits folder, and opens the schematic.
#include "core/filters/filter_circuit.h"
#include "core/filters/ltspice_template.h"

#include <QString>

namespace tx {

// Nothing is written, and the user is told why, when the circuit has no design yet or holds a
// value that is not finite (before any name is asked), or when the name would leave the
// LTspice folder, holds a control character, or with ".asc" passes 255 bytes (the message
// names every class of refused character). Nothing is written either when the name
// dialog is cancelled or left empty. Each file is written whole to a temporary file and then
// renamed over an earlier export of that name, which stays as it was when that fails. File
// errors are thrown with a message naming the file.
void exportLtspice(const QString& templateFile, const QString& plotFile, const FilterCircuit& circuit);

// The same for any template and its placeholders' values; `prompt` asks for the name.
void exportLtspice(const QString& templateFile, const QString& plotFile, const TemplateReplacements& replacements,
                   const QString& prompt);

}  // namespace tx
