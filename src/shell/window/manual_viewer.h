#pragma once
// The program's bundled manual: one HTML document with a section per calculator, each
// headed by an anchor named after the calculator's list text, shown in a small window with
// the list of sections beside the text.
#include <QString>
#include <QWidget>

#include <vector>

class QListWidget;
class QTextBrowser;
class QTextDocument;

namespace tx {

inline constexpr const char* kManualPath = ":/manual/manual.html";

// The anchor of a calculator's section: its list text in lower case, every run of other
// characters than letters and digits a single '-' ("LM317 Regulator" -> "lm317-regulator").
QString manualAnchor(const QString& listText);

struct ManualSection {
    QString anchor;
    QString title;
};

// The sections of a manual document: its second-level headings that carry an anchor.
std::vector<ManualSection> manualSections(const QTextDocument& document);

class TManualViewer : public QWidget {
    Q_OBJECT
public:
    // Reads the manual at `path`; an unreadable or empty file leaves the viewer without a
    // manual (hasManual() is false).
    explicit TManualViewer(QWidget* parent = nullptr, const QString& path = kManualPath);

    bool hasManual() const { return !sections_.empty(); }
    bool hasSection(const QString& anchor) const;
    // Shows the window at the section, or at the manual's start for an empty anchor.
    void showAt(const QString& anchor);

private:
    void scrollToSection(const QString& anchor);

    QTextBrowser* text_ = nullptr;
    QListWidget* contents_ = nullptr;
    std::vector<ManualSection> sections_;
};

// Opens `viewer` at the hosted calculator's section (`listText`; the start of the manual
// when it is empty). A missing manual or section is said in a message, never a blank window:
// without a manual nothing opens, without the section the manual opens at its start.
void openManual(TManualViewer& viewer, const QString& listText, QWidget* form);

}  // namespace tx
