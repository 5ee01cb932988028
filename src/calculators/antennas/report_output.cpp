#include "calculators/antennas/report_output.h"

#include "core/system/atomic_file.h"
#include "shell/services/app_state.h"
#include "shell/services/dialogs.h"
#include "shell/services/paged_text.h"
#include "shell/services/shell_service.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextEdit>

#include <stdexcept>
#include <string_view>

namespace tx {
namespace {

QFont reportFont() {
    const QStringList families = QFontDatabase::families();
    QFont font(families.contains("Courier New") ? "Courier New" : "Liberation Mono");
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(9);
    return font;
}

QString joined(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) list << QString::fromStdString(line);
    return list.join('\n');
}

[[noreturn]] void fail(const QString& path, const QString& reason) {
    throw std::runtime_error(QString("Cannot save %1: %2").arg(QDir::toNativeSeparators(path), reason).toStdString());
}

}  // namespace

void saveInDocuments(const QString& fileName, const QByteArray& bytes) {
    const QString folder = app().paths.documentsFolder;
    if (folder.isEmpty()) fail(fileName, "the Documents folder is not known");
    const QString path = folder + "/" + fileName;
    if (!QDir().mkpath(folder)) fail(path, "the Documents folder cannot be created");
    try {
        writeFileAtomically(QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), bytes.size()));
    } catch (const AtomicWriteError& e) {
        fail(path, QString::fromStdString(e.what()));
    }
    ShowMessage("File Saved to: " + QDir::toNativeSeparators(path));
}

void saveNecDeck(const QString& fileName, const NecModel& model) {
    if (const auto refusal = necRefusal(model)) {
        ShowMessage(QString::fromStdString(*refusal));
        return;
    }
    saveInDocuments(fileName, QByteArray::fromStdString(necDeck(model)));
}

void showReportLines(QTextEdit* edit, const std::vector<std::string>& lines) {
    edit->setFont(reportFont());
    edit->setPlainText(joined(lines));
    edit->moveCursor(QTextCursor::Start);
    edit->ensureCursorVisible();
}

void printReportLines(const std::vector<std::string>& lines, const QString& title,
                      QPageLayout::Orientation orientation) {
    std::vector<PagedRow> rows;
    rows.reserve(lines.size());
    for (const std::string& line : lines) rows.push_back({{}, QString::fromStdString(line)});
    shell().print({title, orientation, [rows = std::move(rows), title](QPagedPaintDevice& device) {
                       QPainter painter(&device);
                       paintRows(painter, device, rows, reportFont(), title);
                   }});
}

}  // namespace tx
