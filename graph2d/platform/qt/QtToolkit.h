#pragma once
// The desktop backend: Qt Widgets show the kit's windows, run their message loop and
// serve the application's boxes, dialogs and clipboard.

#include "graph2d/platform/Toolkit.h"
#include "graph2d/raster/TextPainter.h"

#include <QApplication>
#include <QTranslator>
#include <memory>

namespace graph2d {

class TTerminationRequests;

class TQtToolkit : public TToolkit {
public:
    // Sets Qt's scale to the zoom, makes the application object and installs itself as
    // the platform and its text painter for the canvases.
    TQtToolkit(int& argc, char** argv, const TToolkitStart& start);
    ~TQtToolkit() override;
    TQtToolkit(const TQtToolkit&) = delete;
    TQtToolkit& operator=(const TQtToolkit&) = delete;

    std::unique_ptr<TPeer> Attach(TWidget& widget) override;

    int Run() override;
    TRect DeviceArea() override;

    void ProcessMessages() override;
    void AwaitMessages() override;
    void Sleep(int milliseconds) override;
    void Repaint(TWidget& widget) override;
    std::chrono::nanoseconds Now() override;
    double RefreshRate() override;
    void AwaitMessagesUntil(std::chrono::nanoseconds deadline) override;

    void ShowErrorBox(TWindow* parent, const std::string& text) override;
    void ShowFaultBox(const std::string& message) override;
    std::optional<TColor> ChooseColor(TWindow* parent, TColor initial) override;
    std::optional<std::string> ChooseSavePicture(TWindow* parent) override;
    std::optional<std::string> ChooseLessonFile(TWindow* parent, bool save) override;
    std::optional<std::string> ChooseSavePng(TWindow* parent) override;

    void CopyPicture(const TBitmap24& bitmap) override;
    TRect FrameRect(const TWindow& window) override;
    std::optional<TRect> ScreenArea() override;

    void Quit() override;
    void Finish() override;
    void Beep() override;

private:
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<QTranslator> translation_;
    std::unique_ptr<TTextPainter> textPainter_;
    std::unique_ptr<TTerminationRequests> terminationRequests_;
};

// Qt's own translation of its dialogs and buttons for the language, installed into the
// application object; none for English or when the translation files are missing.
std::unique_ptr<QTranslator> InstallQtTranslation(TLanguage language);

}  // namespace graph2d
