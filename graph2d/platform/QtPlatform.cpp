#include "graph2d/platform/QtPlatform.h"

#include "graph2d/platform/Pictures.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace graph2d {

void QtPlatform::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// Waiting for "Continue" must not spin a core: block until some message arrives.
void QtPlatform::AwaitMessages() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }

void QtPlatform::Sleep(int milliseconds) {
    if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void QtPlatform::Repaint(QWidget& widget) { widget.repaint(); }

std::chrono::nanoseconds QtPlatform::Now() { return std::chrono::steady_clock::now().time_since_epoch(); }

double QtPlatform::RefreshRate() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double rate = screen ? screen->refreshRate() : 0;
    return rate >= 1 ? rate : 60.0;
}

// A precise timer wakes the wait at the deadline; every message that comes before it
// is handled as it comes.
void QtPlatform::AwaitMessagesUntil(std::chrono::nanoseconds deadline) {
    for (;;) {
        const auto left = deadline - Now();
        if (left <= std::chrono::nanoseconds::zero()) return;
        QTimer wake;
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        wake.start(static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void QtPlatform::ShowErrorBox(QWidget* parent, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, "Error", QString::fromStdString(text), QMessageBox::Ok, parent);
    box.exec();
}

void QtPlatform::ShowFaultBox(const std::string& message) {
    QString text = QString::fromStdString(message);
    if (!text.endsWith('.')) text += '.';
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
}

std::optional<TColor> QtPlatform::ChooseColor(QWidget* parent, TColor initial) {
    const QColor chosen = QColorDialog::getColor(QColor(initial.R, initial.G, initial.B), parent);
    if (!chosen.isValid()) return std::nullopt;
    return TColor{static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
                  static_cast<std::uint8_t>(chosen.blue())};
}

namespace {

// A file dialog that saves (any name) or opens (an existing file); an empty folder
// leaves the dialog's own starting place.
std::optional<std::string> ChooseFile(QWidget* parent, bool save, const QString& filter, const QString& suffix,
                                      const QString& folder = QString()) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    if (!folder.isEmpty()) dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace

// Starts in the program's own folder and takes the name as typed: no extension is added.
std::optional<std::string> QtPlatform::ChooseSavePicture(QWidget* parent) {
    return ChooseFile(parent, true, "Bitmaps (*.bmp)", QString(), QCoreApplication::applicationDirPath());
}

// The dialog's own words come from Qt's translations; the filter is the same in every language.
std::optional<std::string> QtPlatform::ChooseLessonFile(QWidget* parent, bool save) {
    return ChooseFile(parent, save, "*.lesson", save ? "lesson" : QString());
}

// Starts in the user's pictures folder; the dialog adds ".png" to a name without an
// extension (and so does the caller, for a platform whose dialog does not).
std::optional<std::string> QtPlatform::ChooseSavePng(QWidget* parent) {
    return ChooseFile(parent, true, "PNG (*.png)", "png", DefaultPictureFolder());
}

// exit() rather than quit(): the request must hold even while a handler runs its own
// message loop; the main loop then ends as soon as that handler returns.
void QtPlatform::Quit() { QCoreApplication::exit(0); }

void QtPlatform::Beep() { QApplication::beep(); }

void QtPlatform::Finish() {
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace graph2d
