#include "shell/window/about_box.h"

#include "core/system/os_name.h"
#include "shell/services/guard.h"
#include "shell/services/version_info.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

namespace tx {
namespace {

QLabel* addText(QVBoxLayout* column, const QString& name, const QString& caption) {
    auto* label = new QLabel(caption);
    label->setObjectName(name);
    label->setWordWrap(true);
    column->addWidget(label);
    return label;
}

QString readOsName() {
#ifdef Q_OS_WIN
    return QString::fromStdString(windowsBuildName(QSysInfo::kernelVersion().section('.', 2, 2).toInt()));
#else
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const std::string name = osReleaseName(file.readAll().toStdString());
        if (!name.empty()) return QString::fromStdString(name);
    }
    return "Undefined";
#endif
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent, const QString& executable) : QDialog(parent) {
    buildLayout();
    guarded([&] { FormCreate(executable); });
}

TAboutBox::TAboutBox(QWidget* parent) : TAboutBox(parent, runningExecutable()) {}

void TAboutBox::buildLayout() {
    setObjectName("AboutBox");
    setWindowTitle("About");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(389, 237);  // one line taller than the version texts need: the data credit
    setModal(true);
    QFont arial("Arial");
    arial.setPixelSize(13);
    arial.setBold(true);
    setFont(arial);

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel2");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    auto* row = new QHBoxLayout(panel);
    ProgramIcon = new QLabel(panel);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setFixedSize(60, 60);
    ProgramIcon->setScaledContents(true);
    row->addWidget(ProgramIcon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    ProductName = addText(texts, "ProductName", "Product Name");
    Version = addText(texts, "Version", "Version");
    Copyright = addText(texts, "Copyright", "Copyright");
    Comments = addText(texts, "Comments", "Comments");
    LabelOS = addText(texts, "LabelOS", "LabelOS");
    // The countries database is GeoNames data under CC BY 4.0, whose attribution goes with it.
    addText(texts, "DataCredit", "Countries data: GeoNames (www.geonames.org), CC BY 4.0");
    row->addLayout(texts, 1);

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* column = new QVBoxLayout(this);
    column->addWidget(panel, 1);
    column->addWidget(OKButton, 0, Qt::AlignHCenter);
}

void TAboutBox::FormCreate(const QString& executable) {
    const QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) return;
    ProgramIcon->setPixmap(icon.pixmap(60, 60));
    VersioData = GetEXEVersionData(executable);
    ProductName->setText(QString::fromStdString(VersioData.InternalName));
    Version->setText("Versiom: " + QString::fromStdString(VersioData.FileVersion));
    Comments->setText(QString::fromStdString(VersioData.Comments));
    Copyright->setText(QString::fromStdString(VersioData.LegalCopyright));
    LabelOS->setText("Operating System: " + GetOS());
}

QString TAboutBox::GetOS() {
    static const QString name = readOsName();  // read once, as at start
    return name;
}

}  // namespace tx
