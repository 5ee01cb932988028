#pragma once
// What the antenna frames write for the user: reports and NEC decks saved in the Documents
// folder, and the table reports printed in a monospace font.
#include "core/antennas/nec_deck.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <string>
#include <vector>

class QTextEdit;

namespace tx {

// Saves the bytes as Documents folder + "/" + fileName (a missing folder is created; the old
// file stays whole unless the new one is complete, a symbolic link there is replaced) and
// only then tells "File Saved to: " + the path. Throws std::runtime_error naming the path and the reason; an unknown
// Documents folder is an error, never a path at the root.
void saveInDocuments(const QString& fileName, const QByteArray& bytes);

// Saves the model's deck like saveInDocuments, unless a NEC engine cannot compute it: then the
// message says why and nothing is written.
void saveNecDeck(const QString& fileName, const NecModel& model);

// The rich edit shows the lines in the report font, caret at the start.
void showReportLines(QTextEdit* edit, const std::vector<std::string>& lines);

// Prints the lines in the report font (Courier New, else Liberation Mono).
void printReportLines(const std::vector<std::string>& lines, const QString& title,
                      QPageLayout::Orientation orientation);

}  // namespace tx
