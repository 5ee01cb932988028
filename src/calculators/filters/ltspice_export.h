#pragma once
// Exporting a designed filter as an LTspice schematic: asks for a name, fills the
// schematic template (read from the working folder), writes it and a copy of the plot
// settings file into the LTspice circuits folder, and opens the schematic.
#include "core/filters/ltspice_template.h"

#include <QString>

namespace tx {

// Nothing is written when the name dialog is cancelled or left empty, or when the name
// would leave the LTspice folder (a path separator or ".."; the user is told). File errors
// are thrown with a message naming the file.
void exportLtspice(const QString& templateFile, const QString& plotFile, const TemplateReplacements& replacements);

}  // namespace tx
