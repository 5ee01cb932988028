#pragma once
// The About dialog: the program's icon and the texts of its version record, filled once
// when the dialog is created, and the name of the operating system.
#include "core/system/version_record.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tx {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // `executable`: the file whose version record is shown (the running program's).
    explicit TAboutBox(QWidget* parent, const QString& executable);
    explicit TAboutBox(QWidget* parent = nullptr);

    // The operating system's name: on Windows from the build number, elsewhere the
    // distribution's name from os-release; "Undefined" when unknown.
    static QString GetOS();

private:
    void buildLayout();
    void FormCreate(const QString& executable);

    TEXEVersionData VersioData;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Comments = nullptr;
    QLabel* LabelOS = nullptr;
    QPushButton* OKButton = nullptr;
};

}  // namespace tx
