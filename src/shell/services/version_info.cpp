#include "shell/services/version_info.h"

#include "version_record_text.h"

#include <QCoreApplication>
#include <QFile>

#include <stdexcept>
#include <string_view>

namespace tx {
namespace {

// Kept in every program that links the shell, found again by scanning the file.
[[gnu::used]] constexpr char kEmbeddedVersionRecord[] =
    "<TellurixVersionRecord>\n" TELLURIX_VERSION_RECORD_FIELDS "</TellurixVersionRecord>";
static_assert(std::string_view(kEmbeddedVersionRecord).starts_with(kVersionRecordBegin));
static_assert(std::string_view(kEmbeddedVersionRecord).ends_with(kVersionRecordEnd));

}  // namespace

TEXEVersionData GetEXEVersionData(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read the version information of " + fileName.toStdString() + ": " +
                                 file.errorString().toStdString());
    const qint64 size = file.size();
    const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
    QByteArray read;
    if (!mapped && size > 0) read = file.readAll();
    const std::string_view bytes =
        mapped ? std::string_view(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(size))
               : std::string_view(read.constData(), static_cast<std::size_t>(read.size()));
    auto data = findVersionRecord(bytes);
    if (!data) throw std::runtime_error("The file " + fileName.toStdString() + " has no version information");
    return *data;
}

QString runningExecutable() { return QCoreApplication::applicationFilePath(); }

}  // namespace tx
