/*
 * Runs the fixed statements of the coax, wire and toroid core tables through a cursor that the
 * caller supplies. Each list function drains its result through remainingValues; each lookup binds
 * its key and turns the first row into a struct through firstRow. Both ways close the result, but
 * the next open on the same cursor discards whatever is left in any case.
 */
#include "data/component_queries.h"

#include "data/sqlite_query.h"

namespace tx {
namespace {

// The first row made into a value by `make(text)`, where text(column) reads a column of it.
template <typename Row, typename Make>
std::optional<Row> firstRow(SqliteQuery& rows, Make make) {
    // No row means the key is unknown; open has already stepped to the first row, so eof can be
    // asked at once.
    if (rows.eof()) return std::nullopt;
    // The row has to be built before close, which drops the current row that `text` reads from. If
    // `make` throws, the result stays open until the next open or close.
    Row row = make([&](const char* column) { return rows.fieldAsString(column); });
    rows.close();
    return row;
}

}  // namespace

std::vector<std::string> coaxTypes(SqliteQuery& rows) {
    rows.open("select Type from CoaxTables");
    return rows.remainingValues("Type");
}

std::optional<CoaxCable> coaxCable(SqliteQuery& rows, const std::string& type) {
    rows.open(
        "select Type, Impedance, Dielectric, Capacitance, VF, OD, db_150, db_400, Vmax, Shoeld from CoaxTables "
        "where Type=?1",
        {type});
    return firstRow<CoaxCable>(rows, [](auto text) {
        // Values fill the struct by position, so their order must follow the members of CoaxCable.
        // Each name must also be in the select list, or reading it throws.
        return CoaxCable{text("Type"), text("Impedance"), text("Dielectric"), text("Capacitance"), text("VF"),
                         text("OD"),   text("db_150"),    text("db_400"),     text("Vmax"),        text("Shoeld")};
    });
}

std::vector<std::string> wireGauges(SqliteQuery& rows) {
    rows.open("select AWG from WireTables");
    return rows.remainingValues("AWG");
}

std::optional<WireGauge> wireGauge(SqliteQuery& rows, const std::string& awg) {
    rows.open(
        "select AWG, Diameter_Inches, Diameter_mm, mm2, ohms_1000, ohms_km, amps_wiring, amps_power, max_freq, "
        "break_force from WireTables where AWG=?1",
        {awg});
    return firstRow<WireGauge>(rows, [](auto text) {
        return WireGauge{text("AWG"),       text("Diameter_Inches"), text("Diameter_mm"), text("mm2"),
                         text("ohms_1000"), text("ohms_km"),         text("amps_wiring"), text("amps_power"),
                         text("max_freq"),  text("break_force")};
    });
}

std::vector<std::string> corePartNumbers(SqliteQuery& rows) {
    rows.open("select PartNumber from cores");
    return rows.remainingValues("PartNumber");
}

std::optional<ToroidCore> toroidCore(SqliteQuery& rows, const std::string& partNumber) {
    rows.open("select PartNumber, AL, OD_IN, OD_MM, ID_IN, ID_MM, HT_IN, HT_MM, FREQ from cores where PartNumber=?1",
              {partNumber});
    // AL is read twice from the same row, as stored text and as a number, hence the capture of
    // `rows`. A NULL AL gives "" and 0.
    return firstRow<ToroidCore>(rows, [&](auto text) {
        return ToroidCore{text("PartNumber"), text("AL"),    rows.fieldAsDouble("AL"),
                          text("OD_IN"),      text("OD_MM"), text("ID_IN"),
                          text("ID_MM"),      text("HT_IN"), text("HT_MM"),
                          text("FREQ")};
    });
}

}  // namespace tx
