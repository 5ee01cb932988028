#pragma once
// The main window: the sorted calculator list on the left, the hosted calculator on the
// right, the update banner on top and the status bar below.
#include "shell/services/config.h"
#include "shell/window/catalogue.h"
#include "shell/window/window_place.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QTimer;

namespace tx {

class CircuitTools;
class RecentDesigns;
class RememberedInputs;
class TAboutBox;
class TManualViewer;
struct CalculatorReport;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 1093;
    static constexpr int kClientHeight = 684;
    static constexpr int kDesignLeft = 200;
    static constexpr int kDesignTop = 120;
    static constexpr const char* kLastCalculatorKey = "Calculator";  // list text of the last choice
    static constexpr const char* kRememberInputsKey = "RememberInputs";

    TMainForm(Config config, Catalogue catalogue, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Selects the entry and runs the hosting rule, also when it is already selected.
    void selectCalculator(const QString& listText);
    QWidget* currentFrame() const { return CurrentFrame ? CurrentFrame->frame() : nullptr; }
    const Calculator* currentCalculator() const { return CurrentFrame.get(); }
    const Config& config() const { return config_; }
    // Whether a request of the window (or the first show's steps, or a tolerance run) is still
    // under way.
    bool requestsPending() const;
    // Opens the design file (a bad one is shown and changes nothing); whether it opened.
    bool openDesignFile(const QString& path);
    // The design to open once the first show has reopened the last calculator (the command line).
    void openDesignAtStart(const QString& path) { designAtStart_ = path; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildLayout();
    void buildMenus();
    void FormCreate();
    void FormShow();
    void FormClose();
    void reopenLastCalculator();
    void startVersionCheck();
    void ListBox1Click();
    void leaveCalculator();
    void SaveDesign1Click();
    void OpenDesign1Click();
    void RememberInputs1Click();
    void readRememberedInputs();
    void refreshRecentDesigns();
    CalculatorReport currentReport() const;
    void CopyResults1Click();
    void Print1Click();
    void ExportPDF1Click();
    void StaticText1Click();
    void LinkLabel1Click();
    void About1Click();
    void Manual1Click();
    void Exit1Click();
    void SolarUpdate1Click();
    void CheckforUpdate1Click();
    void Timer1Timer();
    void SolarTimerTimer();
    void UpdateSolarData();

    Config config_;
    Catalogue catalogue_;
    bool shown_ = false;
    bool closed_ = false;
    // The place the window was put at start, put again once the window manager has framed
    // the window (until then Qt cannot tell the frame from the client area).
    WindowPlaceKeeper placeKeeper_{this};
    bool hostedOnThisPress_ = false;
    bool startupPending_ = false;  // shown, the version check not started yet
    bool databasesOpened_ = false;
    bool painted_ = false;
    bool solarPending_ = false;
    bool versionPending_ = false;
    bool installPending_ = false;
    QString publishedVersion_;  // the newer release the banner offers
    QString hostedText_;        // the list text of the hosted calculator
    QString designAtStart_;
    std::unique_ptr<RecentDesigns> recentDesigns_;
    std::unique_ptr<RememberedInputs> rememberedInputs_;

    std::unique_ptr<Calculator> CurrentFrame;  // the hosted calculator and its frame
    std::unique_ptr<Calculator> prebuilt_;     // the next one to host, when built beforehand
    QLabel* StaticText1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblTimeUTC = nullptr;
    QLabel* lblTimeLCL = nullptr;
    QLabel* lblMSG = nullptr;
    QLabel* LinkLabel1 = nullptr;
    QMenu* File1 = nullptr;
    QMenu* File2 = nullptr;
    QAction* SolarUpdate1 = nullptr;
    QAction* OpenDesign1 = nullptr;
    QAction* SaveDesign1 = nullptr;
    QMenu* RecentDesigns1 = nullptr;
    QAction* Print1 = nullptr;
    QAction* ExportPDF1 = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* CopyResults1 = nullptr;
    QAction* RememberInputs1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* CheckforUpdate1 = nullptr;
    QAction* About1 = nullptr;
    QAction* Manual1 = nullptr;
    TManualViewer* ManualViewer = nullptr;  // built when first asked for
    CircuitTools* Tools = nullptr;          // the Tools menu and its dialogs
    QTimer* Timer1 = nullptr;
    QTimer* SolarTimer = nullptr;
    std::unique_ptr<TAboutBox> AboutBox;
};

}  // namespace tx
