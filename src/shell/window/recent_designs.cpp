#include "shell/window/recent_designs.h"

#include "core/system/atomic_file.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

namespace tx {

RecentDesigns::RecentDesigns(QString file) : file_(std::move(file)) {
    QFile in(file_);
    if (!in.open(QIODevice::ReadOnly)) return;
    // Bounded: the list is a few lines, whatever the file holds.
    for (const QByteArray& line : in.read(64 * 1024).split('\n'))
        if (!line.isEmpty() && paths_.size() < kLimit) paths_ << QString::fromUtf8(line);
}

void RecentDesigns::add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (absolute.contains('\n')) return;  // one path a line
    paths_.removeAll(absolute);
    paths_.prepend(absolute);
    while (paths_.size() > kLimit) paths_.removeLast();
    write();
}

void RecentDesigns::remove(const QString& path) {
    if (paths_.removeAll(QFileInfo(path).absoluteFilePath())) write();
}

// The list is a convenience: a data folder that cannot be written keeps it for this run.
void RecentDesigns::write() const {
    try {
        writeFileAtomically(QFile::encodeName(file_).toStdString(), (paths_.join('\n') + '\n').toUtf8().toStdString());
    } catch (const AtomicWriteError&) {
    }
}

void fillRecentMenu(QMenu* menu, const QStringList& paths, const std::function<void(const QString&)>& open) {
    menu->clear();
    for (const QString& path : paths) {
        QAction* action = menu->addAction(QFileInfo(path).fileName().replace('&', "&&"));
        action->setToolTip(QDir::toNativeSeparators(path));
        QObject::connect(action, &QAction::triggered, menu, [open, path] { open(path); });
    }
    menu->setToolTipsVisible(true);
    menu->setEnabled(!paths.isEmpty());
}

}  // namespace tx
