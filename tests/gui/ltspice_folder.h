#pragma once
// A private LTspice circuits folder for export tests: made under the test's Documents folder,
// with a shell that records what it is asked to open; both undone when the object goes.
#include "shell/services/shell_service.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <memory>

namespace tx::test {

class ScopedLtspiceFolder {
public:
    ScopedLtspiceFolder()
        : path_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/LTspiceXVII/MyCircuits/") {
        QDir().mkpath(path_);
        previousShell_ = installShell(std::make_unique<RecordingShell>());
    }
    ~ScopedLtspiceFolder() {
        installShell(std::move(previousShell_));
        QDir(path_).removeRecursively();
    }
    ScopedLtspiceFolder(const ScopedLtspiceFolder&) = delete;
    ScopedLtspiceFolder& operator=(const ScopedLtspiceFolder&) = delete;

    const QString& path() const { return path_; }
    // A written file's text, empty when there is none.
    QString read(const QString& name) const {
        QFile file(path_ + name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    RecordingShell& recorded() const { return static_cast<RecordingShell&>(shell()); }

private:
    QString path_;
    std::unique_ptr<Shell> previousShell_;
};

}  // namespace tx::test
