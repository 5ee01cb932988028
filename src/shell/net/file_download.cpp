#include "shell/net/file_download.h"

#include "shell/look/iceberg_palette.h"
#include "shell/net/network.h"
#include "shell/services/dialogs.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>

namespace tx {
namespace {

QLabel* addLabel(QGridLayout* grid, const QString& name, const QString& caption, int row, int column, int span = 1) {
    auto* label = new QLabel(caption);
    label->setObjectName(name);
    grid->addWidget(label, row, column, 1, span);
    return label;
}

// A value label: a long address is cut at the dialog's edge instead of widening it.
QLabel* addValue(QGridLayout* grid, const QString& name, const QString& caption, int row, int column, int span = 1) {
    QLabel* label = addLabel(grid, name, caption, row, column, span);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

}  // namespace

TfrmFileDownload::TfrmFileDownload(QWidget* parent) : QDialog(parent) { buildLayout(); }

TfrmFileDownload::TfrmFileDownload(QWidget* parent, const QString& aURL, const QString& aFileName)
    : TfrmFileDownload(parent) {
    req_url = aURL;
    req_filename = aFileName;
}

TfrmFileDownload::~TfrmFileDownload() { discardTransfer(); }

void TfrmFileDownload::buildLayout() {
    setObjectName("frmFileDownload");
    setWindowTitle("File Downloader");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(645, 122);
    setAutoFillBackground(true);
    // Cream paper in the light look; its dark counterpart keeps the texts readable on a dark desktop.
    QPalette cream = palette();
    cream.setColor(QPalette::Window, isDarkPalette(cream) ? QColor(46, 42, 33) : QColor(255, 251, 240));
    setPalette(cream);
    QFont tahoma("Tahoma");
    tahoma.setPixelSize(16);
    setFont(tahoma);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    addLabel(grid, "Label1", "Requested File: ", 0, 0);
    reqFile = addValue(grid, "reqFile", "RemoteFileName", 0, 1, 3);
    addLabel(grid, "Label2", "Local Filename:", 1, 0);
    lclFile = addValue(grid, "lclFile", "Localfilename", 1, 1, 3);
    addLabel(grid, "Label3", "Total Bytes:", 2, 0);
    lblTotalBytes = addValue(grid, "lblTotalBytes", "0", 2, 1);
    addLabel(grid, "Label4", "Bytes Transfered:", 2, 2);
    lblTransfered = addValue(grid, "lblTransfered", "0", 2, 3);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    grid->addWidget(ProgressBar1, 3, 0, 1, 4);
}

bool TfrmFileDownload::DownloadFile(const QString& url, const QString& fileName, qint64 maxBytes) {
    req_url = url;
    req_filename = fileName;
    maxBytes_ = maxBytes;
    return exec() == QDialog::Accepted;
}

void TfrmFileDownload::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    Finished = false;
    // Started from the modal loop, so that a transfer that ends at once can close the dialog.
    QTimer::singleShot(0, this, &TfrmFileDownload::FormShow);
}

void TfrmFileDownload::FormShow() { Download(req_url, req_filename); }

void TfrmFileDownload::Download(const QString& url, const QString& filename) {
    lclFile->setText(filename);
    reqFile->setText(url);
    TotalBytes = 0;
    LastWorkCount = 0;
    writeFailed_ = false;
    stopped_.clear();
    file_ = std::make_unique<QSaveFile>(filename);
    if (filename.isEmpty() || !file_->open(QIODevice::WriteOnly)) {
        ShowDownloadError();
        return;
    }
    if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();
    reply_ = manager_->get(getRequest(url));
    connect(reply_, &QNetworkReply::readyRead, this, &TfrmFileDownload::saveReceived);
    connect(reply_, &QNetworkReply::downloadProgress, this, &TfrmFileDownload::NetHTTPRequest1ReceiveData);
    connect(reply_, &QNetworkReply::finished, this, &TfrmFileDownload::transferEnded);
    if (!deadline_) {
        deadline_ = new QTimer(this);
        deadline_->setSingleShot(true);
        connect(deadline_, &QTimer::timeout, this,
                [this] { stopTransfer(deadlineFailure(req_url, networkTimeouts().downloadTotalMs)); });
    }
    deadline_->start(networkTimeouts().downloadTotalMs);
}

void TfrmFileDownload::stopTransfer(const QString& failure) {
    if (!reply_ || !stopped_.isEmpty()) return;
    stopped_ = failure;
    reply_->abort();  // emits finished
}

void TfrmFileDownload::saveReceived() {
    if (!reply_->isReadable() || !stopped_.isEmpty()) return;  // aborted
    const QByteArray chunk = reply_->readAll();
    if (writeFailed_ || file_->write(chunk) == chunk.size()) return;
    writeFailed_ = true;
    reply_->abort();
}

void TfrmFileDownload::NetHTTPRequest1ReceiveData(qint64 contentLength, qint64 readCount) {
    const qint64 percent = contentLength > 0 ? 100 * readCount / contentLength : 0;
    if (maxBytes_ > 0 && (contentLength > maxBytes_ || readCount > maxBytes_))
        stopTransfer(oversizeFailure(req_url, maxBytes_));
    TotalBytes = contentLength;
    LastWorkCount = readCount;
    ProgressBar1->setValue(static_cast<int>(std::clamp<qint64>(percent, 0, 100)));
    if (TotalBytes > 0) {
        lblTotalBytes->setText(QString::number(TotalBytes));
        lblTransfered->setText(QString::number(LastWorkCount));
    }
}

void TfrmFileDownload::transferEnded() {
    saveReceived();
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();
    if (deadline_) deadline_->stop();
    if (!stopped_.isEmpty()) {
        NetHTTPClient1RequestError(stopped_);
        return;
    }
    if (writeFailed_) {
        ShowDownloadError();
        return;
    }
    // An HTTP error status is a failure too: its page is not the requested file.
    const QString failure = replyFailure(*reply);
    if (!failure.isEmpty()) {
        NetHTTPClient1RequestError(failure);
        return;
    }
    if (!file_->commit()) {
        ShowDownloadError();
        return;
    }
    file_.reset();
    NetHTTPClient1RequestCompleted();
}

void TfrmFileDownload::NetHTTPClient1RequestCompleted() {
    Finished = true;
    done(QDialog::Accepted);
}

void TfrmFileDownload::NetHTTPClient1RequestError(const QString& error) { fail(error); }

void TfrmFileDownload::ShowDownloadError() { fail("Downoad Error"); }

void TfrmFileDownload::fail(const QString& text) {
    discardTransfer();
    Finished = true;
    failure_ = text;
    if (!quiet_) CenteredMessageDlg(this, text, MsgDlgType::Error, 0, MsgDlgButton::OK);
    done(QDialog::Rejected);
}

void TfrmFileDownload::discardTransfer() {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
        reply_ = nullptr;
    }
    // A save file dropped before its commit removes its temporary file.
    file_.reset();
}

void TfrmFileDownload::closeEvent(QCloseEvent* event) {
    if (FormCloseQuery())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void TfrmFileDownload::reject() {
    if (FormCloseQuery()) QDialog::reject();
}

}  // namespace tx
