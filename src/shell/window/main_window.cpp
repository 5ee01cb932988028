#include "shell/window/main_window.h"

#include "core/system/status_clock.h"
#include "shell/net/provisioning.h"
#include "shell/net/solar_bulletin.h"
#include "shell/net/update_check.h"
#include "shell/services/active_config.h"
#include "shell/services/app_state.h"
#include "shell/services/clock.h"
#include "shell/services/dialogs.h"
#include "shell/services/guard.h"
#include "shell/services/shell_service.h"
#include "shell/window/about_box.h"
#include "shell/window/calculator_copy.h"
#include "shell/window/calculator_print.h"
#include "shell/window/calculator_report.h"
#include "shell/window/circuit_tools.h"
#include "shell/window/design_files.h"
#include "shell/window/keyboard_access.h"
#include "shell/window/manual_viewer.h"
#include "shell/window/recent_designs.h"
#include "shell/window/remembered_inputs.h"
#include "shell/window/status_label.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace tx {

TMainForm::TMainForm(Config config, Catalogue catalogue, QWidget* parent)
    : QMainWindow(parent), config_(std::move(config)), catalogue_(std::move(catalogue)) {
    setObjectName("MainForm");
    setWindowTitle("Tellurix");
    setActiveConfig(config_);  // the calculators it hosts use the window's settings
    buildLayout();
    buildMenus();
    setAcceptDrops(true);  // a design file dropped on the window opens
    FormCreate();
    // The program's icon, shown by the About box and the desktop.
    if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(QIcon(":/icons/tellurix.svg"));
}

TMainForm::~TMainForm() {
    // The hosted frame goes before the window's other children, as its owner frees it.
    CurrentFrame.reset();
}

void TMainForm::buildLayout() {
    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    client->setFixedSize(kClientWidth, kClientHeight);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    StaticText1 = new QLabel("A new update is available, click here to download and install", client);
    StaticText1->setObjectName("StaticText1");
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setFixedHeight(36);
    StaticText1->setCursor(Qt::PointingHandCursor);
    StaticText1->installEventFilter(this);
    StaticText1->hide();
    column->addWidget(StaticText1);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    ListBox1 = new QListWidget(client);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setFixedWidth(209);
    ListBox1->setUniformItemSizes(true);
    ListBox1->addItems(displayOrder(catalogue_));
    for (int i = 0; i < ListBox1->count(); ++i) ListBox1->item(i)->setSizeHint(QSize(0, 15));
    ListBox1->viewport()->installEventFilter(this);
    // A selection hosts, not the current row alone: activating the window makes the first
    // row current without selecting it, and hosts nothing.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        if (ListBox1->selectedItems().isEmpty()) return;
        hostedOnThisPress_ = true;
        guarded([this] { ListBox1Click(); });
    });
    connect(ListBox1, &QListWidget::itemClicked, this, [this] {
        // A click on the entry that is already selected still hosts a fresh instance.
        if (!hostedOnThisPress_) guarded([this] { ListBox1Click(); });
        hostedOnThisPress_ = false;
    });
    middle->addWidget(ListBox1);

    Panel2 = new QFrame(client);
    Panel2->setObjectName("Panel2");
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* hostLayout = new QVBoxLayout(Panel2);
    hostLayout->setContentsMargins(2, 2, 2, 2);
    middle->addWidget(Panel2, 1);
    column->addLayout(middle, 1);

    Panel1 = new QFrame(client);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setFixedHeight(30);
    auto* status = new QHBoxLayout(Panel1);
    status->setContentsMargins(2, 1, 2, 1);
    status->setSpacing(2);
    lblDate = makeStatusLabel("lblDate", "000", Panel1);
    lblTimeUTC = makeStatusLabel("lblTimeUTC", "000", Panel1);
    lblTimeLCL = makeStatusLabel("lblTimeLCL", "000", Panel1);
    lblMSG = makeStatusLabel("lblMSG", "Solar Data Not available, try again later", Panel1);
    lblMSG->setAlignment(Qt::AlignCenter);
    LinkLabel1 = new QLabel("<a href=\"home\">Ostrella</a>", Panel1);
    LinkLabel1->setObjectName("LinkLabel1");
    LinkLabel1->setFixedWidth(234);
    LinkLabel1->setAlignment(Qt::AlignCenter);
    connect(LinkLabel1, &QLabel::linkActivated, this, [this] { guarded([this] { LinkLabel1Click(); }); });
    status->addWidget(lblDate);
    status->addWidget(lblTimeUTC);
    status->addWidget(lblTimeLCL);
    status->addWidget(lblMSG, 1);
    status->addWidget(LinkLabel1);
    column->addWidget(Panel1);

    setCentralWidget(client);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(config_.clockTickMs);
    connect(Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });
    Timer1->start();

    SolarTimer = new QTimer(this);
    SolarTimer->setObjectName("SolarTimer");
    SolarTimer->setInterval(config_.bulletinDelayMs);
    SolarTimer->setSingleShot(true);
    connect(SolarTimer, &QTimer::timeout, this, [this] { guarded([this] { SolarTimerTimer(); }); });
}

void TMainForm::buildMenus() {
    const auto addItem = [this](QMenu* menu, const QString& name, const QString& text, const QString& icon,
                                void (TMainForm::*handler)()) {
        auto* action = menu->addAction(QIcon(icon), text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
        return action;
    };
    File1 = menuBar()->addMenu("&File");
    File1->setObjectName("File1");
    SolarUpdate1 = addItem(File1, "SolarUpdate1", "&Solar Update", ":/icons/solar.svg", &TMainForm::SolarUpdate1Click);
    File1->addSeparator();
    OpenDesign1 = addItem(File1, "OpenDesign1", "&Open Design…", "", &TMainForm::OpenDesign1Click);
    OpenDesign1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    SaveDesign1 = addItem(File1, "SaveDesign1", "Save &Design…", "", &TMainForm::SaveDesign1Click);
    SaveDesign1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    RecentDesigns1 = File1->addMenu("&Recent Designs");
    RecentDesigns1->setObjectName("RecentDesigns1");
    RecentDesigns1->setEnabled(false);
    File1->addSeparator();
    Print1 = addItem(File1, "Print1", "&Print…", "", &TMainForm::Print1Click);
    Print1->setShortcut(QKeySequence::Print);
    ExportPDF1 = addItem(File1, "ExportPDF1", "&Export PDF…", "", &TMainForm::ExportPDF1Click);
    File1->addSeparator();
    Exit1 = addItem(File1, "Exit1", "E&xit", ":/icons/exit.svg", &TMainForm::Exit1Click);
    Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    Edit1 = menuBar()->addMenu("&Edit");
    Edit1->setObjectName("Edit1");
    // Ctrl+C copies the results unless an edit with the focus takes it for its own text.
    CopyResults1 = addItem(Edit1, "CopyResults1", "&Copy Results", "", &TMainForm::CopyResults1Click);
    CopyResults1->setShortcut(QKeySequence::Copy);
    Edit1->addSeparator();
    RememberInputs1 = addItem(Edit1, "RememberInputs1", "&Remember Inputs", "", &TMainForm::RememberInputs1Click);
    RememberInputs1->setCheckable(true);
    RememberInputs1->setChecked(config_.rememberInputs);
    for (QAction* action : {Print1, ExportPDF1, CopyResults1, SaveDesign1}) action->setEnabled(false);
    Tools = new CircuitTools(this, menuBar());
    File2 = menuBar()->addMenu("&Help");
    File2->setObjectName("File2");
    Manual1 = addItem(File2, "Manual1", "&Manual", "", &TMainForm::Manual1Click);
    Manual1->setShortcut(QKeySequence::HelpContents);  // F1, also from inside a calculator
    CheckforUpdate1 =
        addItem(File2, "CheckforUpdate1", "&Check for Update", ":/icons/update.svg", &TMainForm::CheckforUpdate1Click);
    CheckforUpdate1->setVisible(false);
    About1 = addItem(File2, "About1", "&About", ":/icons/about.svg", &TMainForm::About1Click);
    // The client area keeps its size; the window cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint);
}

void TMainForm::FormCreate() {
    move(kDesignLeft, kDesignTop);
    AppState& state = app();
    guarded([&] {
        derivePaths(state.paths);
        createDataFolder(state.paths.dataFolder);
        openSettings(state);
        recentDesigns_ = std::make_unique<RecentDesigns>(state.paths.dataFolder + "recent-designs.txt");
        refreshRecentDesigns();
        RememberInputs1->setChecked(state.settings->GetSetting(kRememberInputsKey, config_.rememberInputs));
        if (RememberInputs1->isChecked()) readRememberedInputs();
        const QPoint stored(state.settings->GetSetting("Left", x()), state.settings->GetSetting("Top", y()));
        placeKeeper_.place(placeOnAScreen(stored, size(), pos()));
        SolarTimer->start();
        state.standardCapacitorValues.clear();
        loadStandardCapacitorValues("scv.csv", state.standardCapacitorValues);
    });
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    startupPending_ = true;
    // From the event loop, once the window is mapped: a message or error box of the first
    // show appears over it.
    QTimer::singleShot(0, this, [this] { guarded([this] { FormShow(); }); });
}

void TMainForm::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (painted_) return;
    painted_ = true;
    QTimer::singleShot(0, this, [this] { startVersionCheck(); });
}

// A failure to open the databases ends the first show there (a design named on the command
// line still opens): no calculator is reopened and
// no version check runs. Without the countries data (no network) the last calculator opens,
// but the version check, which would fail the same way, does not run.
void TMainForm::FormShow() {
    openReferenceDatabases(this, config_.siteUrl, app(), [this](StartData outcome) {
        if (outcome != StartData::Opened) {
            startupPending_ = false;
            if (outcome == StartData::WithoutCountries) reopenLastCalculator();
        } else {
            databasesOpened_ = true;
            reopenLastCalculator();
        }
        // A design named on the command line opens over the last calculator.
        if (!designAtStart_.isEmpty()) openDesignFile(std::exchange(designAtStart_, QString()));
        if (outcome == StartData::Opened) startVersionCheck();
    });
}

// After the databases and the first paint, whichever comes last: the window is complete
// before the version file is asked for, and the banner appears when the answer comes.
void TMainForm::startVersionCheck() {
    if (!painted_ || !databasesOpened_ || !startupPending_) return;
    startupPending_ = false;
    if (versionPending_) return;
    versionPending_ = true;
    IsNewVersionAvailable(config_, this, [this](bool newer, const QString& published, const QString& failure) {
        versionPending_ = false;
        if (!failure.isEmpty()) {
            dialogs().showError(errorBoxText(failure));
            return;
        }
        publishedVersion_ = published;
        StaticText1->setVisible(newer);
    });
}

bool TMainForm::requestsPending() const {
    return startupPending_ || solarPending_ || versionPending_ || installPending_ || Tools->busy();
}

// The calculator chosen last, kept beside the window's place, opens again at the next start.
void TMainForm::reopenLastCalculator() {
    const AppState& state = app();
    if (!state.settings) return;
    const QString last = QString::fromStdString(state.settings->GetSetting(kLastCalculatorKey, ""));
    if (!last.isEmpty()) selectCalculator(last);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        closed_ = true;
        guarded([this] { FormClose(); });
    }
    event->accept();
}

void TMainForm::FormClose() {
    leaveCalculator();
    if (rememberedInputs_) rememberedInputs_->flush();
    closeReferenceDatabases();
    AppState& state = app();
    if (!state.settings) return;
    state.settings->SaveSetting("Top", y());
    state.settings->SaveSetting("Left", x());
    if (const QListWidgetItem* item = ListBox1->currentItem(); item && item->isSelected())
        state.settings->SaveSetting(kLastCalculatorKey, item->text().toStdString());
    state.settings.reset();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (ListBox1 && watched == ListBox1->viewport() && event->type() == QEvent::MouseButtonPress)
        hostedOnThisPress_ = false;
    if (watched == StaticText1 && event->type() == QEvent::MouseButtonRelease) guarded([this] { StaticText1Click(); });
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::selectCalculator(const QString& listText) {
    const auto items = ListBox1->findItems(listText, Qt::MatchExactly);
    if (items.isEmpty()) return;
    {
        const QSignalBlocker block(ListBox1);
        ListBox1->setCurrentItem(items.first());
    }
    guarded([this] { ListBox1Click(); });
}

void TMainForm::ListBox1Click() {
    const QListWidgetItem* item = ListBox1->currentItem();
    if (!item) return;
    if (CurrentFrame) {
        leaveCalculator();
        CurrentFrame.reset();
        // The style caches its drawings of controls under keys of each control's palette, which
        // every frame has anew: what the old frame left there is never drawn again, and the
        // cache would grow with every switch up to its 10 MiB.
        QPixmapCache::clear();
    }
    const CatalogueEntry* entry = findEntry(catalogue_, item->text());
    if (!entry) return;
    // A frame built beforehand (an opened design's, checked on it) is hosted as it is.
    CurrentFrame = prebuilt_ ? std::move(prebuilt_) : entry->create(Panel2);
    QWidget* frame = CurrentFrame->frame();
    Panel2->layout()->addWidget(frame);
    frame->show();
    hostedText_ = entry->listText;
    for (QAction* action : {Print1, ExportPDF1, CopyResults1, SaveDesign1}) action->setEnabled(true);
    const QList<QWidget*> chain = arrangeKeyboardAccess(*CurrentFrame);
    if (!chain.isEmpty()) setTabOrder(ListBox1, chain.first());  // Tab from the list enters the calculator
    Tools->host(frame, item->text());
    if (RememberInputs1->isChecked() && rememberedInputs_) rememberedInputs_->restore(hostedText_, *CurrentFrame);
}

// The inputs of the calculator being left are kept for its next opening.
void TMainForm::leaveCalculator() {
    if (CurrentFrame && RememberInputs1->isChecked() && rememberedInputs_)
        rememberedInputs_->leave(hostedText_, *CurrentFrame);
}

void TMainForm::readRememberedInputs() {
    if (!rememberedInputs_ && !app().paths.dataFolder.isEmpty())
        rememberedInputs_ = std::make_unique<RememberedInputs>(app().paths.dataFolder + "remembered-inputs.json");
}

void TMainForm::RememberInputs1Click() {
    if (RememberInputs1->isChecked()) readRememberedInputs();
    if (app().settings) app().settings->SaveSetting(kRememberInputsKey, RememberInputs1->isChecked());
}

bool TMainForm::openDesignFile(const QString& path) {
    const bool opened =
        openDesign(path, catalogue_, [this](const QString& listText, std::unique_ptr<Calculator> built) {
            prebuilt_ = std::move(built);
            selectCalculator(listText);
            prebuilt_.reset();  // left when the frame could not be hosted
            return CurrentFrame.get();
        });
    if (opened && recentDesigns_) {
        recentDesigns_->add(path);
        refreshRecentDesigns();
    }
    return opened;
}

void TMainForm::SaveDesign1Click() {
    if (!CurrentFrame) return;
    const QString path = saveDesign(*CurrentFrame, hostedText_, app().paths.documentsFolder);
    if (!path.isEmpty() && recentDesigns_) {
        recentDesigns_->add(path);
        refreshRecentDesigns();
    }
}

void TMainForm::OpenDesign1Click() {
    if (const QString path = chooseDesign(app().paths.documentsFolder); !path.isEmpty()) openDesignFile(path);
}

// A file that is gone leaves the list with a message; any other opens.
void TMainForm::refreshRecentDesigns() {
    fillRecentMenu(RecentDesigns1, recentDesigns_->paths(), [this](const QString& path) {
        guarded([this, path] {
            if (QFileInfo(path).isFile()) {
                openDesignFile(path);
                return;
            }
            recentDesigns_->remove(path);
            refreshRecentDesigns();
            CenteredMessageDlg(this,
                               QString("The design \"%1\" no longer exists; it was removed from Recent Designs.")
                                   .arg(QDir::toNativeSeparators(path)),
                               MsgDlgType::Information, 0, MsgDlgButton::OK);
        });
    });
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (!designFileIn(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    const QString path = designFileIn(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    guarded([this, path] { openDesignFile(path); });
}

CalculatorReport TMainForm::currentReport() const { return CurrentFrame->report(ListBox1->currentItem()->text()); }

void TMainForm::CopyResults1Click() {
    if (CurrentFrame) copyResults(currentReport());
}

void TMainForm::Print1Click() {
    if (CurrentFrame) shell().print(calculatorPrintJob(currentFrame(), currentReport()));
}

void TMainForm::ExportPDF1Click() {
    if (CurrentFrame) exportCalculatorPdf(currentFrame(), currentReport(), app().paths.documentsFolder);
}

void TMainForm::StaticText1Click() {
    if (installPending_) return;
    installPending_ = true;
    DownloadAndInstall(this, config_, publishedVersion_, [this] { installPending_ = false; });
}

void TMainForm::LinkLabel1Click() { shell().open(config_.siteUrl); }

void TMainForm::About1Click() {
    // Built when first asked for: it reads the program file's version record, which start-up
    // does not need.
    if (!AboutBox) AboutBox = std::make_unique<TAboutBox>();
    AboutBox->move(frameGeometry().center() - AboutBox->rect().center());
    AboutBox->show();
}

// The manual at the hosted calculator's section, or at its start when none is hosted.
void TMainForm::Manual1Click() {
    if (!ManualViewer) ManualViewer = new TManualViewer(this);
    const QListWidgetItem* item = ListBox1->currentItem();
    openManual(*ManualViewer, CurrentFrame && item ? item->text() : QString(), this);
}

void TMainForm::Exit1Click() { close(); }

void TMainForm::SolarUpdate1Click() { UpdateSolarData(); }

void TMainForm::CheckforUpdate1Click() {
    if (versionPending_) return;
    versionPending_ = true;
    RunUpdateCheck(this, config_, [this] { versionPending_ = false; });
}

void TMainForm::Timer1Timer() {
    const StatusClockTexts texts = statusClockTexts(utcNow());
    lblDate->setText(QString::fromStdString(texts.date));
    lblTimeUTC->setText(QString::fromStdString(texts.utcTime));
    lblTimeLCL->setText(QString::fromStdString(texts.localTime));
}

void TMainForm::SolarTimerTimer() {
    SolarTimer->stop();
    UpdateSolarData();
}

// One fetch at a time: pressed again (or the start's timer) while one is under way, the
// answer of that one shows. A failed request leaves lblMSG unchanged and shows the error.
void TMainForm::UpdateSolarData() {
    if (solarPending_) return;
    solarPending_ = true;
    fetchSolarStatus(config_, this, [this](const QString& status, const QString& failure) {
        solarPending_ = false;
        if (!failure.isEmpty())
            dialogs().showError(errorBoxText(failure));
        else
            lblMSG->setText(status);
    });
}

}  // namespace tx
