#include "ui/qt/QtPlatform.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>

#include "ui/Dialog.h"
#include "ui/qt/QtDialogView.h"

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

// The window of the dialog that owns a new one: its parent, else the main window, as the
// kit itself decides ownership.
QWidget* OwnerWindow(const CDialog& dialog) {
    CDialog* owner = dialog.GetParent() != nullptr ? dialog.GetParent() : AfxGetMainWnd();
    if (owner == nullptr || owner == &dialog || !owner->HasWindow()) {
        return nullptr;
    }
    auto* view = dynamic_cast<QtDialogView*>(owner->View());
    return view != nullptr ? view->Window() : nullptr;
}

}  // namespace

std::string QtPlatform::ProgramName() const {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

void QtPlatform::ShowMessageBox(const std::string& caption, const std::string& text,
                                MessageIcon icon) {
    QWidget* parent = QApplication::activeModalWidget();
    if (parent == nullptr) {
        parent = QApplication::activeWindow();
    }
    QMessageBox box(ToQtIcon(icon), QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::unique_ptr<DialogView> QtPlatform::CreateView(CDialog& dialog) {
    return std::make_unique<QtDialogView>(dialog, OwnerWindow(dialog));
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
