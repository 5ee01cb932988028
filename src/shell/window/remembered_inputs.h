#pragma once
// Edit ▸ Remember Inputs: each calculator's inputs as it was last left, in this run or an
// earlier one, kept in one file of the data folder and given back as a user would type them.
#include "calculators/kit/calculator.h"
#include "core/system/latest_file_writer.h"

#include <QString>

#include <map>

namespace tx {

class RememberedInputs {
public:
    // Reads the file (none yet: nothing remembered). A damaged file is set aside under the
    // suffix .damaged with one message, and every calculator starts fresh.
    explicit RememberedInputs(QString file);

    // Keeps the calculator's inputs and, when they changed, writes the file (on a thread of
    // its own: a switch never waits on the disk); a file that cannot be written is told once
    // a run.
    void leave(const QString& listText, const Calculator& calculator);
    // Waits until the file is written (the program closes).
    void flush();
    // Replays what was kept for the calculator, as a user would; presses no button.
    void restore(const QString& listText, const Calculator& calculator) const;

private:
    void write();
    void tellFailure();

    QString file_;
    std::map<QString, InputValues> kept_;
    bool writeFailureShown_ = false;
    LatestFileWriter writer_;
};

}  // namespace tx
