#pragma once
// The version record of an executable file, and the running program's own.
#include "core/system/version_record.h"

#include <QString>

namespace tx {

// Reads the version record embedded in the file. Throws std::runtime_error when the file
// cannot be read or holds no version record.
TEXEVersionData GetEXEVersionData(const QString& fileName);

// The file of the running program (whose record the build embedded).
QString runningExecutable();

}  // namespace tx
