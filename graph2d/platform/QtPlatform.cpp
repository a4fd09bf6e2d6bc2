#include "graph2d/platform/QtPlatform.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QThread>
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

std::optional<std::string> QtPlatform::ChooseSavePicture(QWidget* parent) {
    const QString name = QFileDialog::getSaveFileName(parent, QString(), QString(), "Bitmaps (*.bmp);;All (*)");
    if (name.isEmpty()) return std::nullopt;
    return name.toStdString();
}

// exit() rather than quit(): the request must hold even while a handler runs its own
// message loop; the main loop then ends as soon as that handler returns.
void QtPlatform::Quit() { QCoreApplication::exit(0); }

void QtPlatform::Finish() {
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace graph2d
