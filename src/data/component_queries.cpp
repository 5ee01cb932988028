#include "data/component_queries.h"

#include "data/sqlite_query.h"

namespace tx {
namespace {

std::vector<std::string> column(SqliteQuery& rows, const std::string& name) {
    std::vector<std::string> values;
    for (; !rows.eof(); rows.next()) values.push_back(rows.fieldAsString(name));
    rows.close();
    return values;
}

}  // namespace

std::vector<std::string> coaxTypes(SqliteQuery& rows) {
    rows.open("select Type from CoaxTables");
    return column(rows, "Type");
}

std::optional<CoaxCable> coaxCable(SqliteQuery& rows, const std::string& type) {
    rows.open(
        "select Type, Impedance, Dielectric, Capacitance, VF, OD, db_150, db_400, Vmax, Shoeld from CoaxTables "
        "where Type=?1",
        {type});
    if (rows.eof()) return std::nullopt;
    const auto text = [&](const char* name) { return rows.fieldAsString(name); };
    CoaxCable cable{text("Type"), text("Impedance"), text("Dielectric"), text("Capacitance"), text("VF"),
                    text("OD"),   text("db_150"),    text("db_400"),     text("Vmax"),        text("Shoeld")};
    rows.close();
    return cable;
}

std::vector<std::string> wireGauges(SqliteQuery& rows) {
    rows.open("select AWG from WireTables");
    return column(rows, "AWG");
}

std::optional<WireGauge> wireGauge(SqliteQuery& rows, const std::string& awg) {
    rows.open(
        "select AWG, Diameter_Inches, Diameter_mm, mm2, ohms_1000, ohms_km, amps_wiring, amps_power, max_freq, "
        "break_force from WireTables where AWG=?1",
        {awg});
    if (rows.eof()) return std::nullopt;
    const auto text = [&](const char* name) { return rows.fieldAsString(name); };
    WireGauge gauge{text("AWG"),       text("Diameter_Inches"), text("Diameter_mm"), text("mm2"),
                    text("ohms_1000"), text("ohms_km"),         text("amps_wiring"), text("amps_power"),
                    text("max_freq"),  text("break_force")};
    rows.close();
    return gauge;
}

std::vector<std::string> corePartNumbers(SqliteQuery& rows) {
    rows.open("select PartNumber from cores");
    return column(rows, "PartNumber");
}

std::optional<ToroidCore> toroidCore(SqliteQuery& rows, const std::string& partNumber) {
    rows.open("select PartNumber, AL, OD_IN, OD_MM, ID_IN, ID_MM, HT_IN, HT_MM, FREQ from cores where PartNumber=?1",
              {partNumber});
    if (rows.eof()) return std::nullopt;
    const auto text = [&](const char* name) { return rows.fieldAsString(name); };
    ToroidCore core{text("PartNumber"), text("AL"),    rows.fieldAsDouble("AL"),
                    text("OD_IN"),      text("OD_MM"), text("ID_IN"),
                    text("ID_MM"),      text("HT_IN"), text("HT_MM"),
                    text("FREQ")};
    rows.close();
    return core;
}

}  // namespace tx
