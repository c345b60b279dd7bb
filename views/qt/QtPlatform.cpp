#include "views/qt/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <exception>

#include "ui/Dialog.h"
#include "views/qt/QtDialogView.h"

namespace qt {

namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Stop:
            return QMessageBox::Critical;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// The window of a kit dialog; null for none.
QWidget* WindowOf(const CDialog* dialog) {
    auto* view = dialog != nullptr ? dynamic_cast<QtDialogView*>(dialog->View()) : nullptr;
    return view != nullptr ? view->Window() : nullptr;
}

// The window a message box or progress window belongs to: the one in front.
QWidget* ActiveOwner() {
    QWidget* owner = QApplication::activeModalWidget();
    return owner != nullptr ? owner : QApplication::activeWindow();
}

// Back to the owner once a window of ours is gone, as a window manager would do: without one
// (a bare X server) the keyboard would otherwise be left with no window at all.
void GiveKeyboardBack(const QPointer<QWidget>& owner) {
    if (owner != nullptr && owner->isVisible()) {
        owner->activateWindow();
    }
}

// How often the progress window reads the work's count.
constexpr int kProgressPollMilliseconds = 50;

}  // namespace

std::string QtPlatform::ProgramName() const {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

void QtPlatform::ShowMessageBox(CDialog* ownerDialog, const std::string& caption,
                                const std::string& text, MessageIcon icon) {
    const QPointer<QWidget> owner = WindowOf(ownerDialog);
    {
        QMessageBox box(ToQtIcon(icon), QString::fromStdString(caption),
                        QString::fromStdString(text), QMessageBox::Ok, owner);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    GiveKeyboardBack(owner);
}

bool QtPlatform::AskYesNo(CDialog* ownerDialog, const std::string& caption, const std::string& text,
                          MessageIcon icon) {
    const QPointer<QWidget> owner = WindowOf(ownerDialog);
    bool yes = false;
    {
        QMessageBox box(ToQtIcon(icon), QString::fromStdString(caption),
                        QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No, owner);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        yes = box.exec() == QMessageBox::Yes;
    }
    GiveKeyboardBack(owner);
    return yes;
}

std::unique_ptr<DialogView> QtPlatform::CreateView(CDialog& dialog) {
    return std::make_unique<QtDialogView>(dialog, WindowOf(dialog.Owner()));
}

void QtPlatform::RunModalLoop(CDialog& dialog) {
    QPointer<QtDialogView> view = dynamic_cast<QtDialogView*>(dialog.View());
    QEventLoop loop;
    if (view != nullptr) {
        view->BeginModal(&loop);
    }
    // The loop may return for reasons of Qt's own; only the dialog's end counts.
    while (dialog.HasWindow() && !dialog.IsModalEnded()) {
        const int code = loop.exec();
        if (code < 0 && dialog.HasWindow() && !dialog.IsModalEnded()) {
            // Qt refuses to run event loops once the application has been told to quit:
            // the session is ending, and the dialog is cancelled rather than left spinning.
            dialog.EndDialog(IDCANCEL);
        }
    }
    if (view != nullptr) {
        view->EndModal();
    }
}

bool QtPlatform::RunWithProgress(const std::string& text, std::int64_t total,
                                 const std::function<void(ProgressControl&)>& work) {
    const QPointer<QWidget> owner = ActiveOwner();
    std::exception_ptr failure;
    bool cancelled = false;
    {
        const QString label = QString::fromStdString(text);
        QProgressDialog dialog(owner);
        dialog.setWindowTitle(QString::fromStdString(ProgramName()));
        dialog.setLabelText(label);
        dialog.setAccessibleName(label);
        // The dialog's own bar and button: a button set in their place would get a second
        // Escape shortcut, and two make Escape do nothing.
        dialog.setCancelButtonText(QStringLiteral("Cancel"));
        if (auto* cancel = dialog.findChild<QPushButton*>()) {
            cancel->setAccessibleName(QStringLiteral("Cancel"));
        }
        if (auto* bar = dialog.findChild<QProgressBar*>()) {
            bar->setAccessibleName(QStringLiteral("Per cent done"));
        }
        dialog.setRange(0, 100);
        dialog.setAutoReset(false);
        dialog.setAutoClose(false);
        dialog.setMinimumDuration(0);
        dialog.setValue(0);
        dialog.setWindowModality(Qt::ApplicationModal);

        // Only the work runs on the thread; every window stays with this one. The work is
        // joined before anything it uses goes, whichever way this block is left.
        BackgroundWork worker(total, work);
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(kProgressPollMilliseconds);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (worker.Ended()) {
                loop.quit();
            } else {
                dialog.setValue(worker.Progress().Percent());
            }
        });
        // Cancel, Escape and the close box; and whatever else closes the window.
        const auto cancelWork = [&] {
            worker.Cancel();
            loop.quit();
        };
        QObject::connect(&dialog, &QProgressDialog::canceled, &loop, cancelWork);
        QObject::connect(&dialog, &QDialog::rejected, &loop, cancelWork);

        dialog.show();
        dialog.activateWindow();  // the keyboard goes to Cancel, also with no window manager
        poll.start();
        // Returns at once, with the work unfinished, when the application is quitting.
        loop.exec();
        if (!worker.Ended()) {
            worker.Cancel();
        }
        poll.stop();
        dialog.hide();
        failure = worker.Join();
        cancelled = worker.IsCancelled();
    }
    GiveKeyboardBack(owner);
    if (failure) {
        std::rethrow_exception(failure);
    }
    return !cancelled;
}

bool QtPlatform::OpenUrl(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

std::int64_t QtPlatform::CalendarTimeSeconds() const {
    return QDateTime::currentSecsSinceEpoch();
}

std::string QtPlatform::ProgramDirectory() const {
    return QCoreApplication::applicationDirPath().toStdString();
}

std::string QtPlatform::DataDirectory() const {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(programFolder.filePath(QStringLiteral(MORVANE_DATA_DIR_FROM_PROGRAM)))
        .toStdString();
}

UINT QtPlatform::TrackPopupMenu(CDialog& dialog, const CMenu& menu) {
    auto* view = dynamic_cast<QtDialogView*>(dialog.View());
    return view != nullptr ? view->ShowPopupMenu(menu) : 0;
}

bool QtPlatform::CopyTextToClipboard(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return false;
    }
    clipboard->setText(QString::fromStdString(text));
    return true;
}

std::string QtPlatform::DocumentsDirectory() const {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

std::string QtPlatform::AskSaveFileNameIn(CDialog& owner, const std::string& folder,
                                          const std::string& suggestedName,
                                          const std::string& filterText) {
    auto* view = dynamic_cast<QtDialogView*>(owner.View());
    const QPointer<QWidget> window = view != nullptr ? view->Window() : ActiveOwner();
    const QString filter = QString::fromStdString(filterText);
    QFileDialog dialog(window, QStringLiteral("Save As"), QString::fromStdString(folder), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension takes the filter's, as the system's dialogs do;
    // QFileDialog asks before an existing file is replaced.
    static const QRegularExpression kExtension(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    if (const QRegularExpressionMatch match = kExtension.match(filter); match.hasMatch()) {
        dialog.setDefaultSuffix(match.captured(1));
    }
    dialog.selectFile(QString::fromStdString(suggestedName));
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    const std::string chosen =
        accepted ? dialog.selectedFiles().front().toStdString() : std::string();
    GiveKeyboardBack(window);
    return chosen;
}

}  // namespace qt
