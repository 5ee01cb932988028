#pragma once
// A component database made from SQL text in a folder of its own, open as the program's
// component database while it lives.
#include "data/data_module.h"
#include "data/fixture_db.h"

#include <QTemporaryDir>

#include <stdexcept>
#include <string>

namespace tx::test {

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
