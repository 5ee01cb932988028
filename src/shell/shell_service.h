#pragma once
// Requests to the desktop: open a file or an address with its default program, print a
// document. Tests install a recording implementation.
#include <QString>
#include <QStringList>

#include <memory>

class QTextDocument;

namespace tx {

class Shell {
public:
    virtual ~Shell() = default;
    virtual void open(const QString& fileOrAddress) = 0;
    virtual void print(QTextDocument& document) = 0;
};

Shell& shell();
std::unique_ptr<Shell> installShell(std::unique_ptr<Shell> replacement);

// Records every request instead of acting on it.
class RecordingShell final : public Shell {
public:
    void open(const QString& fileOrAddress) override { opened << fileOrAddress; }
    void print(QTextDocument&) override { ++printed; }
    QStringList opened;
    int printed = 0;
};

}  // namespace tx
