#pragma once
// The browser's backend: every widget is an element of the page, made and changed
// through kit.js, and the program runs on one C++ stack that hands control to the
// browser whenever the platform waits or processes messages (Asyncify). What the user
// does meanwhile is queued by the page and handled inside those waits, as the
// desktop's message pump handles it, so a nested handler runs on the same stack and
// the page never calls into the module.

#include "graph2d/platform/Toolkit.h"
#include "graph2d/platform/Widgets.h"
#include "graph2d/platform/web/WebBridge.h"
#include "graph2d/raster/TextPainter.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace graph2d {

class TWebPeer;

class TWebToolkit : public TToolkit {
public:
    explicit TWebToolkit(const TToolkitStart& start);
    ~TWebToolkit() override;
    TWebToolkit(const TWebToolkit&) = delete;
    TWebToolkit& operator=(const TWebToolkit&) = delete;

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
    std::optional<std::string> SavePng(const TBitmap24& bitmap, const std::string& fileName) override;

    void CopyPicture(const TBitmap24& bitmap) override;
    std::optional<TRect> ScreenArea() override;

    void Quit() override;
    void Finish() override;
    void Beep() override;

    // The peers' side.
    int Register(TWebPeer& peer);
    void Unregister(int id);
    void MarkDirty(int id) { dirty_.insert(id); }
    // Copies an image's pixels to its canvas now.
    void Paint(int id);

private:
    TWebPeer* Find(int id) const;
    // Handles every queued event, those that come while one of them waits too; answers
    // whether there was any. The main loop stops at a request to quit.
    bool DispatchQueued(bool stopAtQuit);
    void Dispatch(const web::TEvent& event);
    // Shows what is due on the page and hands control to the browser.
    web::TWaitEnd Wait(web::TWaitMode mode, double milliseconds = 0);
    // Hands control to the browser for a moment if it has not had it for a while, so
    // the page stays alive and shows the pictures during a long drawing.
    bool YieldDue();
    void FlushPictures();

    std::string title_;
    TLanguage language_;
    std::unique_ptr<TTextPainter> textPainter_;
    std::unordered_map<int, TWebPeer*> peers_;
    std::set<int> dirty_;
    int nextId_ = 1;
    bool quit_ = false;
    std::chrono::nanoseconds lastYield_{};
};

// The picture's rows as the page's canvas takes them: red, green, blue, alpha 255.
void ToRgba(const TBitmap24& bitmap, std::vector<std::uint8_t>& rgba);

}  // namespace graph2d
