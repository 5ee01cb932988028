#pragma once
// File ▸ Recent Designs: the last design files opened or saved, newest first, kept in a file
// of the data folder (one path a line).
#include <QString>
#include <QStringList>

#include <functional>

class QMenu;

namespace tx {

class RecentDesigns {
public:
    static constexpr int kLimit = 8;

    // Reads the list kept in `file` (none yet: an empty list).
    explicit RecentDesigns(QString file);

    const QStringList& paths() const { return paths_; }
    // Puts the file first (once), keeps the newest kLimit and writes the list.
    void add(const QString& path);
    void remove(const QString& path);

private:
    void write() const;

    QString file_;
    QStringList paths_;
};

// Fills the menu with one entry a file (its name, the full path as tooltip); `open` runs with
// the path when one is chosen. With no file the menu is empty and disabled.
void fillRecentMenu(QMenu* menu, const QStringList& paths, const std::function<void(const QString&)>& open);

}  // namespace tx
