#pragma once
// The program's own command-line options, read before the GUI starts so that they answer
// without a display. Everything else on the line is left to Qt.
#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>

namespace tx {

// --help / -h prints the usage and --version the version, and the program then ends with the
// returned exit code; without either, nothing is printed and the program starts.
std::optional<int> answerCommandLine(int argc, const char* const argv[], std::ostream& out);

// The design file named on the line (its first argument that is not an option), made
// absolute; empty when none. `arguments` as Qt leaves them, the program's name first.
QString designFileArgument(const QStringList& arguments);

}  // namespace tx
