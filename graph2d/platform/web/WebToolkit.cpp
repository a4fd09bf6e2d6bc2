#include "graph2d/platform/web/WebToolkit.h"

#include "graph2d/platform/web/WebPeer.h"
#include "graph2d/platform/web/WebTextPainter.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string_view>

namespace graph2d {
namespace {

using std::chrono::nanoseconds;

// The browser gets control at least this often while a drawing runs, so the page
// takes input and shows the pictures.
constexpr nanoseconds YieldEvery = std::chrono::milliseconds(8);

// Where the files a program writes for the user go; the page offers each as a download.
constexpr std::string_view DownloadFolder = "/downloads/";

std::string Reply() {
    std::string text(static_cast<std::size_t>(kit_reply_size()), '\0');
    kit_reply_copy(text.data(), static_cast<int>(text.size()));
    text.resize(text.find('\0'));
    return text;
}

std::optional<web::TEvent> NextEvent() {
    int fields[5] = {};
    const int kind = kit_next_event(fields);
    if (kind == 0) return std::nullopt;
    return web::TEvent{static_cast<web::TEventKind>(kind), fields[0], fields[1], fields[2], fields[3], fields[4]};
}

TMouseButton ButtonOf(int button) {
    switch (button) {
        case 0:
            return TMouseButton::Left;
        case 1:
            return TMouseButton::Middle;
        case 2:
            return TMouseButton::Right;
        default:
            return TMouseButton::Other;
    }
}

// After a click every check of the window is shown as the model has it: the page's
// radio buttons are not grouped, the model's groups are the buttons of one parent.
void ShowChecks(TWidget& window) {
    for (TWidget* w : window.Descendants())
        if (w->Kind() == TWidgetKind::CheckBox || w->Kind() == TWidgetKind::RadioButton)
            if (w->Peer()) w->Peer()->Update(TAspect::Checked);
}

}  // namespace

void ToRgba(const TBitmap24& bitmap, std::vector<std::uint8_t>& rgba) {
    const int w = bitmap.Width(), h = bitmap.Height();
    rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = bitmap.Row(y);
        for (int x = 0; x < w; ++x, row += 3, out += 4) {
            out[0] = row[2];
            out[1] = row[1];
            out[2] = row[0];
            out[3] = 255;
        }
    }
}

TWebToolkit::TWebToolkit(const TToolkitStart& start)
    : title_(start.Title ? start.Title : ""), language_(start.Language) {
    web::LinkBridge();
    kit_start(title_.c_str(), language_ == TLanguage::Czech, start.Zoom);
    textPainter_ = MakeWebTextPainter();
    SetTextPainter(textPainter_.get());
    SetPlatform(this);
    lastYield_ = Now();
}

TWebToolkit::~TWebToolkit() {
    SetPlatform(nullptr);
    SetTextPainter(nullptr);
}

std::unique_ptr<TPeer> TWebToolkit::Attach(TWidget& widget) {
    if (widget.Parent() && !dynamic_cast<TWebPeer*>(widget.Parent()->Peer())) return nullptr;
    auto peer = std::make_unique<TWebPeer>(*this, widget);
    peer->Start();
    return peer;
}

int TWebToolkit::Register(TWebPeer& peer) {
    const int id = nextId_++;
    peers_[id] = &peer;
    return id;
}

void TWebToolkit::Unregister(int id) {
    peers_.erase(id);
    dirty_.erase(id);
}

TWebPeer* TWebToolkit::Find(int id) const {
    const auto found = peers_.find(id);
    return found == peers_.end() ? nullptr : found->second;
}

void TWebToolkit::Paint(int id) {
    dirty_.erase(id);
    if (TWebPeer* peer = Find(id)) peer->PaintImage();
}

void TWebToolkit::FlushPictures() {
    while (!dirty_.empty()) Paint(*dirty_.begin());
}

// Quitting ends the main loop once the handler that asked has returned; the waits
// inside handlers go on handling what comes.
int TWebToolkit::Run() {
    for (;;) {
        DispatchQueued(true);
        if (quit_) break;
        kit_idle();
        Wait(web::TWaitMode::Event);
    }
    FlushPictures();
    kit_ended();
    return 0;
}

bool TWebToolkit::DispatchQueued(bool stopAtQuit) {
    bool any = false;
    while (!(stopAtQuit && quit_)) {
        const std::optional<web::TEvent> event = NextEvent();
        if (!event) break;
        any = true;
        Dispatch(*event);
    }
    return any;
}

// The input members raise the handlers behind the handler boundary; nothing thrown may
// reach the page, which would end the module.
void TWebToolkit::Dispatch(const web::TEvent& e) {
    using web::TEventKind;
    TWebPeer* peer = Find(e.Id);
    if (!peer) return;  // the widget has gone since
    TWidget& w = peer->Model();
    try {
        switch (e.Kind) {
            case TEventKind::Click:
                if (w.Kind() == TWidgetKind::Button) {
                    static_cast<TButton&>(w).Click();
                } else if (w.Kind() == TWidgetKind::CheckBox || w.Kind() == TWidgetKind::RadioButton) {
                    const auto* windowPeer = dynamic_cast<const TWebPeer*>(w.Window().Peer());
                    const int window = windowPeer ? windowPeer->Id() : 0;
                    static_cast<TCheckable&>(w).Click();
                    if (TWebPeer* shown = Find(window)) ShowChecks(shown->Model());
                } else if (w.Kind() == TWidgetKind::ColorIndicator) {
                    static_cast<TColorIndicator&>(w).Click();
                }
                break;
            case TEventKind::Typed:
                if (w.Kind() == TWidgetKind::Edit)
                    static_cast<TEdit&>(w).Typed(Reply());
                else if (w.Kind() == TWidgetKind::ComboBox)
                    static_cast<TComboBox&>(w).Typed(Reply());
                break;
            case TEventKind::Left:
                if (w.Kind() == TWidgetKind::Edit) static_cast<TEdit&>(w).Left();
                break;
            case TEventKind::Chosen:
                if (w.Kind() == TWidgetKind::ComboBox) static_cast<TComboBox&>(w).Chosen(e.A);
                break;
            case TEventKind::MouseDown:
                if (w.Kind() == TWidgetKind::Image)
                    static_cast<TImage&>(w).MousePressed(
                        {ButtonOf(e.A), {(e.B & 1) != 0, (e.B & 2) != 0, (e.B & 4) != 0}, e.C, e.D});
                break;
            case TEventKind::MouseMove:
                if (w.Kind() == TWidgetKind::Image) static_cast<TImage&>(w).MouseMoved({e.C, e.D});
                break;
            case TEventKind::MouseLeave:
                if (w.Kind() == TWidgetKind::Image) static_cast<TImage&>(w).MouseLeft();
                break;
            case TEventKind::Close:
                if (w.Kind() == TWidgetKind::Window) static_cast<TWindow&>(w).Closed();
                break;
            case TEventKind::Shortcut:
                if (w.Kind() == TWidgetKind::Window) static_cast<TWindow&>(w).ShortcutPressed(static_cast<char>(e.A));
                break;
            case TEventKind::Placed:
                if (w.Kind() == TWidgetKind::Window) w.Placed({e.C, e.D, w.Width(), w.Height()});
                break;
            case TEventKind::None:
                break;
        }
    } catch (...) {
    }
    kit_offer_downloads();
}

web::TWaitEnd TWebToolkit::Wait(web::TWaitMode mode, double milliseconds) {
    FlushPictures();
    kit_offer_downloads();
    const int end = kit_wait(static_cast<int>(mode), milliseconds);
    lastYield_ = Now();
    return static_cast<web::TWaitEnd>(end);
}

bool TWebToolkit::YieldDue() { return Now() - lastYield_ >= YieldEvery; }

TRect TWebToolkit::DeviceArea() {
    // The page scrolls: every zoom asked for fits it.
    constexpr int Unbounded = 1 << 20;
    return {0, 0, Unbounded, Unbounded};
}

// The browser takes the input only when it has control, and shows the pictures then.
void TWebToolkit::ProcessMessages() {
    DispatchQueued(false);
    Wait(web::TWaitMode::Task);
    DispatchQueued(false);
}

// Waiting for "Continue" must not spin: the browser has control until something comes.
void TWebToolkit::AwaitMessages() {
    if (DispatchQueued(false)) return;
    Wait(web::TWaitMode::Event);
    DispatchQueued(false);
}

// The browser keeps the page alive while the program sleeps; what the user does is
// queued and handled when messages are next processed, as on the desktop.
void TWebToolkit::Sleep(int milliseconds) {
    if (milliseconds > 0) Wait(web::TWaitMode::Sleep, milliseconds);
}

void TWebToolkit::Repaint(TWidget& widget) {
    if (auto* peer = dynamic_cast<TWebPeer*>(widget.Peer())) peer->Update(TAspect::RepaintNow);
    if (YieldDue()) Wait(web::TWaitMode::Task);
}

nanoseconds TWebToolkit::Now() {
    return std::chrono::duration_cast<nanoseconds>(std::chrono::duration<double, std::milli>(kit_now()));
}

double TWebToolkit::RefreshRate() {
    const double rate = kit_refresh_rate();
    return rate >= 1 ? rate : 60.0;
}

// The display's frames pace the wait: it ends at the frame nearest the deadline, or
// when the time is up where the page gets no frames (a hidden tab).
void TWebToolkit::AwaitMessagesUntil(nanoseconds deadline) {
    for (;;) {
        DispatchQueued(false);
        const nanoseconds left = deadline - Now();
        if (left <= nanoseconds::zero()) return;
        const web::TWaitEnd end = Wait(web::TWaitMode::Until, std::chrono::duration<double, std::milli>(left).count());
        if (end == web::TWaitEnd::Frame || end == web::TWaitEnd::Time) {
            DispatchQueued(false);
            return;
        }
    }
}

void TWebToolkit::ShowErrorBox(TWindow*, const std::string& text) {
    FlushPictures();
    kit_message_box("Error", text.c_str());
    lastYield_ = Now();
}

void TWebToolkit::ShowFaultBox(const std::string& message) {
    std::string text = message;
    if (text.empty() || text.back() != '.') text += '.';
    FlushPictures();
    kit_message_box(title_.c_str(), text.c_str());
    lastYield_ = Now();
}

std::optional<TColor> TWebToolkit::ChooseColor(TWindow*, TColor initial) {
    FlushPictures();
    const int chosen = kit_choose_color((initial.R << 16) | (initial.G << 8) | initial.B);
    lastYield_ = Now();
    if (chosen < 0) return std::nullopt;
    return TColor{static_cast<std::uint8_t>(chosen >> 16), static_cast<std::uint8_t>(chosen >> 8),
                  static_cast<std::uint8_t>(chosen)};
}

// The browser's own download is the save dialog: the file goes to the download folder
// under the program's name, and the page offers it once written.
std::optional<std::string> TWebToolkit::ChooseSavePicture(TWindow*) {
    return std::string(DownloadFolder) + title_ + ".bmp";
}

std::optional<std::string> TWebToolkit::ChooseLessonFile(TWindow*, bool save) {
    if (save) return std::string(DownloadFolder) + title_ + ".lesson";
    FlushPictures();
    const bool chosen = kit_choose_file() != 0;
    lastYield_ = Now();
    if (!chosen) return std::nullopt;
    return Reply();
}

std::optional<std::string> TWebToolkit::ChooseSavePng(TWindow*) {
    return std::string(DownloadFolder) + title_ + ".png";
}

// The browser encodes the PNG (canvas.toBlob) and offers it under the file's own name.
std::optional<std::string> TWebToolkit::SavePng(const TBitmap24& bitmap, const std::string& fileName) {
    if (bitmap.Width() == 0 || bitmap.Height() == 0) return "The picture has no pixels.";
    std::vector<std::uint8_t> rgba;
    ToRgba(bitmap, rgba);
    const std::size_t slash = fileName.find_last_of('/');
    const std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const bool saved = kit_save_png(rgba.data(), bitmap.Width(), bitmap.Height(), name.c_str()) != 0;
    lastYield_ = Now();
    if (!saved) return "The browser could not encode the picture.";
    return std::nullopt;
}

void TWebToolkit::CopyPicture(const TBitmap24& bitmap) {
    if (bitmap.Width() == 0 || bitmap.Height() == 0) return;
    std::vector<std::uint8_t> rgba;
    ToRgba(bitmap, rgba);
    kit_copy_picture(rgba.data(), bitmap.Width(), bitmap.Height());
}

// The page's visible part, in the windows' own pixels.
std::optional<TRect> TWebToolkit::ScreenArea() {
    int size[2] = {0, 0};
    kit_viewport(size);
    return TRect{0, 0, size[0], size[1]};
}

void TWebToolkit::Quit() { quit_ = true; }

// Nothing of the program runs any more: its stack waits for ever, as a process that
// has exited, and the page says so.
void TWebToolkit::Finish() {
    std::fflush(nullptr);
    kit_ended();
    kit_freeze();
}

void TWebToolkit::Beep() { kit_beep(); }

std::unique_ptr<TToolkit> MakeToolkit(int&, char**, const TToolkitStart& start) {
    return std::make_unique<TWebToolkit>(start);
}

}  // namespace graph2d
