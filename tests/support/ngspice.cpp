#include "support/ngspice.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace tx::test {

std::optional<std::vector<SpiceRow>> runNgspice(const std::string& name, const std::string& elements,
                                                const std::string& analysis, const std::string& vectors) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("tellurix_spice_" + std::to_string(::getpid()) + "_" + name);
    fs::create_directories(dir);
    const fs::path netlist = dir / (name + ".cir"), data = dir / (name + ".txt");
    std::ofstream(netlist) << name << "\n"
                           << elements << ".control\n"
                           << analysis << "\nset wr_singlescale\nwrdata " << data.string() << " " << vectors
                           << "\nquit\n.endc\n.end\n";
    const std::string command = "ngspice -b " + netlist.string() + " > " + (dir / (name + ".log")).string() + " 2>&1";
    std::optional<std::vector<SpiceRow>> rows;
    if (std::system(command.c_str()) == 0) {
        rows.emplace();
        std::ifstream in(data);
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            SpiceRow row;
            for (double v; fields >> v;) row.push_back(v);
            if (!row.empty()) rows->push_back(std::move(row));
        }
    }
    fs::remove_all(dir);
    return rows;
}

std::string spiceValue(long double value) {
    std::ostringstream out;
    out.precision(17);
    out << static_cast<double>(value);
    return out.str();
}

}  // namespace tx::test
