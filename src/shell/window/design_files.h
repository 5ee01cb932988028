#pragma once
// Design files of the main window: saving the hosted calculator's inputs and results, and
// opening a design as a user would have given it (host, replay, default button), after
// checking the whole file first so that a bad one changes nothing.
#include "calculators/kit/calculator.h"
#include "shell/window/catalogue.h"

#include <QString>

#include <functional>
#include <memory>

class QMimeData;

namespace tx {

// Asks for the file (in `folder`, named after the calculator) and writes the design; returns
// the file written, or an empty text when cancelled or failed (the failure shown).
QString saveDesign(const Calculator& calculator, const QString& listText, const QString& folder);

// Asks for a design file to open; an empty text when cancelled.
QString chooseDesign(const QString& folder);

// Hosts `built`, a fresh instance of the calculator with that list text, and returns it.
using HostCalculator = std::function<const Calculator*(const QString& listText, std::unique_ptr<Calculator> built)>;

// Reads and checks the file, then hosts its calculator, replays its inputs in the calculator's
// order, presses the default button of the last edit it changed, and tells in one
// information message which results differ from the file's. Returns whether the design
// opened: a bad file is shown and hosts nothing; a value the calculator refuses shows the
// calculator's own message and ends the open there.
bool openDesign(const QString& path, const Catalogue& catalogue, const HostCalculator& host);

// The first of the values that names an item or position the calculator's control does not
// offer (a combo box's item 99: its handlers would index their tables with it), as a
// sentence; empty when every value fits.
QString unofferedValue(const Calculator& calculator, const InputValues& values);

// The design file a drag carries (a local file ending in .tellurix), or an empty text.
QString designFileIn(const QMimeData* data);

}  // namespace tx
