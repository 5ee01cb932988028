#pragma once
// A component database made from SQL text in a folder of its own, open as the program's
// component database while it lives.
#include "data/data_module.h"
#include "data/fixture_db.h"

#include <QTemporaryDir>

#include <stdexcept>
#include <string>

namespace tx::test {

// The three tables the component frames read, with one cable, one wire size and one core:
// each argument is the SQL value list of its row, "('RG-58/U', ...)".
inline std::string oneRowComponentSql(const std::string& coax, const std::string& wire, const std::string& core) {
    return "CREATE TABLE CoaxTables (Type, Impedance, Dielectric, Capacitance, OD, db_150, db_400, Vmax, Shoeld, VF);\n"
           "INSERT INTO CoaxTables VALUES " +
           coax +
           ";\n"
           "CREATE TABLE WireTables (AWG, Diameter_Inches, Diameter_mm, mm2, ohms_1000, ohms_km, amps_wiring, "
           "amps_power, max_freq, break_force);\n"
           "INSERT INTO WireTables VALUES " +
           wire +
           ";\n"
           "CREATE TABLE cores (PartNumber, AL, OD_IN, OD_MM, ID_IN, ID_MM, HT_IN, HT_MM, FREQ);\n"
           "INSERT INTO cores VALUES " +
           core + ";\n";
}

class OpenComponentDatabase {
public:
    explicit OpenComponentDatabase(const std::string& sql) {
        if (!dir_.isValid()) throw std::runtime_error("no temporary folder for the component database");
        const std::string path = (dir_.path() + "/Vantoro.db").toStdString();
        makeDatabase(path, sql);
        DataModule1().componentDatabase.open(path);
    }
    ~OpenComponentDatabase() { DataModule1().componentDatabase.close(); }
    OpenComponentDatabase(const OpenComponentDatabase&) = delete;
    OpenComponentDatabase& operator=(const OpenComponentDatabase&) = delete;

private:
    QTemporaryDir dir_;
};

}  // namespace tx::test
