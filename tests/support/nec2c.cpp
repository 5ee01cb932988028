#include "support/nec2c.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace tx::test {
namespace {

std::vector<std::string> fieldsOf(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string f; in >> f;) fields.push_back(f);
    return fields;
}

// "FREQUENCY : 1.4150E+01 MHz", the impedance in the line after the three heading lines of
// "ANTENNA INPUT PARAMETERS" (columns 7 and 8), and the pattern rows after "RADIATION
// PATTERNS" (total gain in column 5).
NecRun parse(std::istream& out) {
    NecRun run;
    double frequency = 0;
    std::vector<std::string> lines;
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (const auto at = line.find("FREQUENCY :"); at != std::string::npos) {
            frequency = std::stod(line.substr(at + 11));
        } else if (line.find("ANTENNA INPUT PARAMETERS") != std::string::npos && i + 3 < lines.size()) {
            const auto f = fieldsOf(lines[i + 3]);
            if (f.size() >= 8) run.feed.push_back({frequency, {std::stod(f[6]), std::stod(f[7])}});
        } else if (line.find("RADIATION PATTERNS") != std::string::npos) {
            for (std::size_t j = i + 5; j < lines.size(); ++j) {
                const auto f = fieldsOf(lines[j]);
                // The rows end at a blank line or at the echo of the next card.
                if (f.size() < 5 || !std::isdigit(static_cast<unsigned char>(f[0].back()))) break;
                run.gains.push_back(std::stod(f[4]));
            }
        }
    }
    return run;
}

}  // namespace

std::optional<NecRun> runNec2c(const std::string& name, const std::string& deck) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("tellurix_nec_" + std::to_string(::getpid()) + "_" + name);
    fs::create_directories(dir);
    const fs::path input = dir / (name + ".nec"), output = dir / (name + ".out");
    std::ofstream(input) << deck;
    const std::string command =
        "nec2c -i " + input.string() + " -o " + output.string() + " > " + (dir / "log").string() + " 2>&1";
    std::optional<NecRun> run;
    if (std::system(command.c_str()) == 0) {
        std::ifstream out(output);
        run = parse(out);
    }
    fs::remove_all(dir);
    return run;
}

double swr(std::complex<double> impedance, double reference) {
    const double gamma = std::abs((impedance - reference) / (impedance + reference));
    return (1 + gamma) / (1 - gamma);
}

}  // namespace tx::test
