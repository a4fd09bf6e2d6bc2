#pragma once
// The calls between the module and the page's runtime (kit.js, the global Kit). Every
// call goes from C++ to the page: the page never calls into the module. What the user
// does is queued by the page and taken from it here (KitNextEvent), and the waits
// hand control to the browser until the page has something or the time has come.

#include <emscripten/em_macros.h>

#include <cstdint>

namespace graph2d::web {

// The kinds of queued input, as kit.js numbers them.
enum class TEventKind {
    None = 0,
    Click = 1,       // a button, check box, radio button or colour indicator
    Typed = 2,       // an edit field's or editable combo box's text, in the event's text
    Left = 3,        // the focus went from an edit field to another control of its window
    Chosen = 4,      // a combo box's item A
    MouseDown = 5,   // button A, shift state B (1 Shift, 2 Ctrl, 4 Alt), at C, D
    MouseMove = 6,   // at C, D
    MouseLeave = 7,  //
    Close = 8,       // a window's close box
    Shortcut = 9,    // Ctrl and the letter A
    Placed = 10,     // a window dragged to C, D (outer left and top)
};

// What a wait is for, and what ended it.
enum class TWaitMode { Task = 0, Event = 1, Until = 2, Sleep = 3 };
enum class TWaitEnd { Task = 0, Event = 1, Frame = 2, Time = 3 };

struct TEvent {
    TEventKind Kind = TEventKind::None;
    int Id = 0;
    int A = 0, B = 0, C = 0, D = 0;
};

// The bridge's bodies are data for the linker, which takes an object from a library only
// for a symbol it needs: the toolkit calls this, so the bodies come along.
void LinkBridge();

}  // namespace graph2d::web

extern "C" {
void kit_start(const char* title, int czech, int zoom);
void kit_create(int id, int kind, int parent, const char* name);
void kit_destroy(int id);
void kit_geometry(int id, int left, int top, int width, int height);
void kit_font(int id, const char* face, int pixelHeight, int italic, int bold);
void kit_text(int id, const char* text);
void kit_checked(int id, int checked);
void kit_items(int id, const char* items, const char* placeholder, int editable);
void kit_current(int id, int index);
void kit_visible(int id, int visible);
void kit_background(int id, int rgb);
void kit_style(int id, int style);
void kit_align(int id, int align, int overhangs);
void kit_cursor(int id, int cross);
void kit_shortcuts(int id, const char* letters);
void kit_natural_size(int id, int* size);
void kit_indicator(int id, int rgb);
void kit_put_image(int id, const std::uint8_t* rgba, int width, int height);

int kit_next_event(int* fields);
int kit_reply_size();
void kit_reply_copy(char* buffer, int size);

double kit_now();
double kit_refresh_rate();
void kit_viewport(int* size);
void kit_idle();
void kit_ended();
void kit_beep();
void kit_offer_downloads();
void kit_copy_picture(const std::uint8_t* rgba, int width, int height);

void kit_measure_text(const char* text, const char* face, int pixelHeight, int* metrics);
void kit_render_text(const char* text, const char* face, int pixelHeight, int* box);
void kit_take_mask(std::uint8_t* mask, int size);

// These hand control to the browser and come back when the page answers; the page
// knows them by the names EM_ASYNC_JS gives them.
int kit_wait(int mode, double milliseconds) EM_IMPORT(__asyncjs__kit_wait);
void kit_message_box(const char* caption, const char* text) EM_IMPORT(__asyncjs__kit_message_box);
int kit_choose_color(int rgb) EM_IMPORT(__asyncjs__kit_choose_color);
int kit_choose_file() EM_IMPORT(__asyncjs__kit_choose_file);
int kit_save_png(const std::uint8_t* rgba, int width, int height, const char* name) EM_IMPORT(__asyncjs__kit_save_png);
void kit_freeze() EM_IMPORT(__asyncjs__kit_freeze);
}
