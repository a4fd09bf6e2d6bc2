#pragma once
// The application services every program needs, behind one interface: the toolkit that
// shows the kit's windows (a peer for each widget), message processing from inside a
// handler, waits, immediate repaints, the modal boxes and dialogs, the clipboard, and
// the two ways of ending. The desktop backend (platform/qt) runs the programs; tests
// install a scripted double with no toolkit at all, so no test waits for a person or
// for real time.

#include "graph2d/platform/Geometry.h"
#include "graph2d/platform/Handlers.h"
#include "graph2d/raster/Bitmap24.h"
#include "graph2d/raster/Color.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace graph2d {

class TPeer;
class TWidget;
class TWindow;

class Platform {
public:
    virtual ~Platform() = default;

    // The toolkit's object that shows a widget just made, or none where nothing is shown.
    // A widget's parent is attached before it.
    virtual std::unique_ptr<TPeer> Attach(TWidget& widget);

    // Lets the pending window messages be handled once and returns.
    virtual void ProcessMessages() = 0;
    // The same, for a loop that only waits for the user: may sleep until a message comes.
    virtual void AwaitMessages() = 0;
    // A blocking wait in which no message is handled.
    virtual void Sleep(int milliseconds) = 0;
    // Shows the widget's pixels now, not when the message loop comes round.
    virtual void Repaint(TWidget& widget) = 0;

    // The clock animations are paced by, and the display's frames per second.
    virtual std::chrono::nanoseconds Now() = 0;
    virtual double RefreshRate() = 0;
    // Handles messages as they come until Now() reaches the deadline.
    virtual void AwaitMessagesUntil(std::chrono::nanoseconds deadline) = 0;

    // The error box: caption "Error", error icon, the text, one "OK" button.
    virtual void ShowErrorBox(TWindow* parent, const std::string& text) = 0;
    // The general error box that reports a fault by its message.
    virtual void ShowFaultBox(const std::string& message) = 0;
    virtual std::optional<TColor> ChooseColor(TWindow* parent, TColor initial) = 0;
    // The file name for a saved picture, or nothing when the user cancels.
    virtual std::optional<std::string> ChooseSavePicture(TWindow* parent) = 0;
    // The file of a lesson to write (save) or to read, or nothing when the user cancels.
    virtual std::optional<std::string> ChooseLessonFile(TWindow* parent, bool save) = 0;
    // The file name for a plot saved as PNG, or nothing when the user cancels; a
    // platform without dialogs always cancels.
    virtual std::optional<std::string> ChooseSavePng(TWindow*) { return std::nullopt; }

    // Writes the picture as a PNG file; a failure's reason, or none. A browser offers
    // it as a download instead.
    virtual std::optional<std::string> SavePng(const TBitmap24& bitmap, const std::string& fileName);
    // Puts a copy of the picture on the clipboard, where there is one.
    virtual void CopyPicture(const TBitmap24&) {}
    // Where a window stands on the screen, its frame included (the designed frame where
    // the toolkit knows no other), and the screen's area for windows, if known.
    virtual TRect FrameRect(const TWindow& window);
    virtual std::optional<TRect> ScreenArea() { return std::nullopt; }

    // Ends the program as soon as no handler runs any more.
    virtual void Quit() = 0;
    // Ends the program at once, in the middle of a drawing too.
    virtual void Finish() = 0;
    // The platform's sign that a press was not acted on.
    virtual void Beep() = 0;
};

// The platform the programs talk to; a program or a test installs it before any window.
Platform& App();
void SetPlatform(Platform* platform);
bool HasPlatform();

}  // namespace graph2d
