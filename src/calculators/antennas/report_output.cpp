#include "calculators/antennas/report_output.h"

#include "shell/services/app_state.h"
#include "shell/services/dialogs.h"
#include "shell/services/shell_service.h"

#include <QDir>
#include <QFontDatabase>
#include <QPagedPaintDevice>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <stdexcept>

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) fail(path, file.errorString());
    if (file.write(bytes) != bytes.size()) fail(path, file.errorString());
    if (!file.commit()) fail(path, file.errorString());
    ShowMessage("File Saved to: " + QDir::toNativeSeparators(path));
}

void showReportLines(QTextEdit* edit, const std::vector<std::string>& lines) {
    edit->setFont(reportFont());
    edit->setPlainText(joined(lines));
    edit->moveCursor(QTextCursor::Start);
    edit->ensureCursorVisible();
}

void printReportLines(const std::vector<std::string>& lines, const QString& title,
                      QPageLayout::Orientation orientation) {
    shell().print({title, orientation, [text = joined(lines)](QPagedPaintDevice& device) {
                       QTextDocument document;
                       document.setDefaultFont(reportFont());
                       document.setPlainText(text);
                       document.print(&device);
                   }});
}

}  // namespace tx
