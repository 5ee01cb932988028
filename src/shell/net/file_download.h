#pragma once
// The download dialog: fetches one address into a local file while showing the progress.
// The data arrives in a temporary file beside the target, renamed to the target only when
// the transfer is complete, so a failed or cut transfer never leaves a half file behind.
#include <QDialog>
#include <QString>

#include <memory>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QSaveFile;
class QTimer;

namespace tx {

class TfrmFileDownload : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFileDownload(QWidget* parent = nullptr);
    TfrmFileDownload(QWidget* parent, const QString& aURL, const QString& aFileName);
    ~TfrmFileDownload() override;

    // Shows the dialog modally and downloads `url` into `fileName`: at most `maxBytes`, within
    // the download deadline. True when the file is complete; a failure has been shown to the
    // user and gives false.
    bool DownloadFile(const QString& url, const QString& fileName, qint64 maxBytes);
    // From now on a failure is not shown but kept in failure() for the caller to tell.
    void leaveFailuresToCaller() { quiet_ = true; }
    const QString& failure() const { return failure_; }

    qint64 totalBytes() const { return TotalBytes; }
    qint64 lastWorkCount() const { return LastWorkCount; }
    bool finished() const { return Finished; }

public slots:
    void reject() override;  // Escape closes only a finished dialog

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void FormShow();
    bool FormCloseQuery() const { return Finished; }
    void Download(const QString& url, const QString& filename);
    void saveReceived();
    void transferEnded();
    void NetHTTPRequest1ReceiveData(qint64 contentLength, qint64 readCount);
    void NetHTTPClient1RequestCompleted();
    void NetHTTPClient1RequestError(const QString& error);
    void ShowDownloadError();
    void fail(const QString& text);
    void discardTransfer();
    void stopTransfer(const QString& failure);

    qint64 TotalBytes = 0;
    qint64 LastWorkCount = 0;
    bool Finished = true;
    QString req_url;
    QString req_filename;

    std::unique_ptr<QNetworkAccessManager> manager_;
    QNetworkReply* reply_ = nullptr;
    std::unique_ptr<QSaveFile> file_;
    bool writeFailed_ = false;
    qint64 maxBytes_ = 0;
    QString stopped_;  // why the transfer was stopped early (its deadline, its cap)
    QTimer* deadline_ = nullptr;
    bool quiet_ = false;
    QString failure_;

    QLabel* reqFile = nullptr;
    QLabel* lclFile = nullptr;
    QLabel* lblTotalBytes = nullptr;
    QLabel* lblTransfered = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
};

}  // namespace tx
