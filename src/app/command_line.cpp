#include "app/command_line.h"

#include <QFileInfo>

#include <string_view>

namespace tx {

std::optional<int> answerCommandLine(int argc, const char* const argv[], std::ostream& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help" || option == "-h") {
            out << "Usage: tellurix [--help | --version | FILE]\n"
                   "RF and antenna calculators for radio amateurs.\n\n"
                   "  -h, --help   print this text and exit\n"
                   "  --version    print the program's version and exit\n"
                   "  FILE         open the design file (.tellurix) saved by File > Save Design\n\n"
                   "The manual page (man tellurix) describes the program and its files; in the\n"
                   "program, F1 opens the manual of the calculator on screen.\n";
            return 0;
        }
        if (option == "--version") {
            out << "Tellurix " TELLURIX_VERSION "\n";
            return 0;
        }
    }
    return std::nullopt;
}

QString designFileArgument(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (!arguments[i].startsWith('-')) return QFileInfo(arguments[i]).absoluteFilePath();
    return {};
}

}  // namespace tx
