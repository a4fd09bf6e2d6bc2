#include "graph2d/platform/qt/QtToolkit.h"

#include "graph2d/platform/Widgets.h"
#include "graph2d/platform/qt/QtPeer.h"
#include "graph2d/platform/qt/QtTextPainter.h"
#include "graph2d/platform/qt/TerminationRequest.h"

#include <QByteArray>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtGlobal>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace graph2d {
namespace {

// The desktop's own scaling stays off: its factors need not be whole, and any factor
// but a whole one would blur the plot's pixels. Ours is the only one, and Qt reads it
// when the application object is made.
void SetScale(int zoom) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(zoom));
}

TRect RectOf(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

QWidget* ParentOf(TWindow* window) { return QtWidget(window); }

// The user's pictures folder where it exists, else the home folder.
QString DefaultPictureFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QDir(pictures).exists()) return pictures;
    return QDir::homePath();
}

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

std::unique_ptr<QTranslator> InstallQtTranslation(TLanguage language) {
    if (language != TLanguage::Czech) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    // qtbase holds the texts of the widgets: the colour and file dialogs, the buttons.
    if (!translator->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

// The plot window is the main window: it ends the program when closed, and a control
// window only hides. So the last window closing decides nothing.
TQtToolkit::TQtToolkit(int& argc, char** argv, const TToolkitStart& start) {
    SetScale(start.Zoom);
    application_ = std::make_unique<QApplication>(argc, argv);
    if (start.Title) QApplication::setApplicationName(start.Title);
    QApplication::setQuitOnLastWindowClosed(false);
    translation_ = InstallQtTranslation(start.Language);
    textPainter_ = MakeQtTextPainter();
    SetTextPainter(textPainter_.get());
    terminationRequests_ = std::make_unique<TTerminationRequests>();
    SetPlatform(this);
}

// The windows are gone before: their Qt widgets need the application object.
TQtToolkit::~TQtToolkit() {
    SetPlatform(nullptr);
    terminationRequests_.reset();
    SetTextPainter(nullptr);
    textPainter_.reset();
    if (translation_) QCoreApplication::removeTranslator(translation_.get());
    translation_.reset();
    application_.reset();
}

std::unique_ptr<TPeer> TQtToolkit::Attach(TWidget& widget) { return MakeQtPeer(widget); }

int TQtToolkit::Run() { return QApplication::exec(); }

// The available area in device pixels: at a zoom of N every logical pixel is N of them.
TRect TQtToolkit::DeviceArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->availableGeometry();
    const qreal ratio = screen->devicePixelRatio();
    const auto device = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
    return {device(area.x()), device(area.y()), device(area.width()), device(area.height())};
}

void TQtToolkit::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// Waiting for "Continue" must not spin a core: block until some message arrives.
void TQtToolkit::AwaitMessages() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }

void TQtToolkit::Sleep(int milliseconds) {
    if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void TQtToolkit::Repaint(TWidget& widget) {
    if (QWidget* w = QtWidget(widget)) w->repaint();
}

std::chrono::nanoseconds TQtToolkit::Now() { return std::chrono::steady_clock::now().time_since_epoch(); }

double TQtToolkit::RefreshRate() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double rate = screen ? screen->refreshRate() : 0;
    return rate >= 1 ? rate : 60.0;
}

// A precise timer wakes the wait at the deadline; every message that comes before it
// is handled as it comes.
void TQtToolkit::AwaitMessagesUntil(std::chrono::nanoseconds deadline) {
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

void TQtToolkit::ShowErrorBox(TWindow* parent, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, "Error", QtText(text), QMessageBox::Ok, ParentOf(parent));
    box.exec();
}

void TQtToolkit::ShowFaultBox(const std::string& message) {
    QString text = QtText(message);
    if (!text.endsWith('.')) text += '.';
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
}

std::optional<TColor> TQtToolkit::ChooseColor(TWindow* parent, TColor initial) {
    const QColor chosen = QColorDialog::getColor(QtColor(initial), ParentOf(parent));
    if (!chosen.isValid()) return std::nullopt;
    return TColor{static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
                  static_cast<std::uint8_t>(chosen.blue())};
}

// Starts in the program's own folder and takes the name as typed: no extension is added.
std::optional<std::string> TQtToolkit::ChooseSavePicture(TWindow* parent) {
    return ChooseFile(ParentOf(parent), true, "Bitmaps (*.bmp)", QString(), QCoreApplication::applicationDirPath());
}

// The dialog's own words come from Qt's translations; the filter is the same in every language.
std::optional<std::string> TQtToolkit::ChooseLessonFile(TWindow* parent, bool save) {
    return ChooseFile(ParentOf(parent), save, "*.lesson", save ? "lesson" : QString());
}

// Starts in the user's pictures folder; the dialog adds ".png" to a name without an
// extension (and so does the caller, for a platform whose dialog does not).
std::optional<std::string> TQtToolkit::ChooseSavePng(TWindow* parent) {
    return ChooseFile(ParentOf(parent), true, "PNG (*.png)", "png", DefaultPictureFolder());
}

// A deep copy: the plot's rows are written through a pointer that must never be shared.
void TQtToolkit::CopyPicture(const TBitmap24& bitmap) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setImage(WrapBitmap(bitmap).copy());
}

TRect TQtToolkit::FrameRect(const TWindow& window) {
    if (const QWidget* w = QtWidget(window)) return RectOf(w->frameGeometry());
    return Platform::FrameRect(window);
}

std::optional<TRect> TQtToolkit::ScreenArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return std::nullopt;
    return RectOf(screen->availableGeometry());
}

// exit() rather than quit(): the request must hold even while a handler runs its own
// message loop; the main loop then ends as soon as that handler returns.
void TQtToolkit::Quit() { QCoreApplication::exit(0); }

void TQtToolkit::Beep() { QApplication::beep(); }

void TQtToolkit::Finish() {
    std::fflush(nullptr);
    std::_Exit(0);
}

std::unique_ptr<TToolkit> MakeToolkit(int& argc, char** argv, const TToolkitStart& start) {
    return std::make_unique<TQtToolkit>(argc, argv, start);
}

}  // namespace graph2d
