// The bodies of the bridge's calls: each hands its arguments to kit.js. Strings are
// read before an asynchronous call first waits.
#include "graph2d/platform/web/WebBridge.h"

#include <emscripten.h>

// Each body runs as JavaScript in the page, and a C++ pointer reaches it as a byte address in the
// module's memory. Plain calls finish before C++ goes on; those made with EM_ASYNC_JS suspend the
// C++ stack until their promise settles. Numbers come back as the return value or in an int array
// the caller owns. Text and glyph masks take two steps: one call leaves the result in Kit, the
// next copies it out.
void graph2d::web::LinkBridge() {}

// clang-format off
EM_JS(void, kit_start, (const char* title, int czech, int zoom), { Kit.start(UTF8ToString(title), czech, zoom); });
// A parent of 0 means the widget has no parent peer; otherwise the parent's element was created
// earlier.
EM_JS(void, kit_create, (int id, int kind, int parent, const char* name), {
    Kit.create(id, kind, parent, UTF8ToString(name));
});
EM_JS(void, kit_destroy, (int id), { Kit.destroy(id); });
EM_JS(void, kit_geometry, (int id, int left, int top, int width, int height), {
    Kit.geometry(id, left, top, width, height);
});
EM_JS(void, kit_font, (int id, const char* face, int pixelHeight, int italic, int bold), {
    Kit.font(id, UTF8ToString(face), pixelHeight, italic, bold);
});
EM_JS(void, kit_text, (int id, const char* text), { Kit.text(id, UTF8ToString(text)); });
EM_JS(void, kit_checked, (int id, int checked), { Kit.checked(id, checked); });
EM_JS(void, kit_items, (int id, const char* items, const char* placeholder, int editable), {
    Kit.items(id, UTF8ToString(items), UTF8ToString(placeholder), editable);
});
EM_JS(void, kit_current, (int id, int index), { Kit.current(id, index); });
EM_JS(void, kit_visible, (int id, int visible), { Kit.visible(id, visible); });
// The colour is packed as 0xRRGGBB; -1 stands for a window without one.
EM_JS(void, kit_background, (int id, int rgb), { Kit.background(id, rgb); });
EM_JS(void, kit_style, (int id, int style), { Kit.style(id, style); });
EM_JS(void, kit_align, (int id, int align, int overhangs), { Kit.align(id, align, overhangs); });
EM_JS(void, kit_cursor, (int id, int cross), { Kit.cursor(id, cross); });
EM_JS(void, kit_shortcuts, (int id, const char* letters), { Kit.shortcuts(id, UTF8ToString(letters)); });
// HEAP32 counts in four-byte ints, hence the shift: a size at address 4096 fills elements 1024 and
// 1025.
EM_JS(void, kit_natural_size, (int id, int* size), {
    const s = Kit.naturalSize(id);
    HEAP32[size >> 2] = s[0];
    HEAP32[(size >> 2) + 1] = s[1];
});
EM_JS(void, kit_indicator, (int id, int rgb), { Kit.indicator(id, rgb); });
// subarray is a view of the module's memory, not a copy, at four bytes a pixel: 3 by 2 pixels span
// 24 bytes.
EM_JS(void, kit_put_image, (int id, const uint8_t* rgba, int width, int height), {
    Kit.putImage(id, HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});

// Returns 0 on an empty queue and leaves the fields untouched. The order written is the one
// NextEvent reads, and | 0 turns an absent value into 0.
EM_JS(int, kit_next_event, (int* fields), {
    const e = Kit.nextEvent();
    if (!e) return 0;
    const at = fields >> 2;
    HEAP32[at] = e.id;
    HEAP32[at + 1] = e.a | 0;
    HEAP32[at + 2] = e.b | 0;
    HEAP32[at + 3] = e.c | 0;
    HEAP32[at + 4] = e.d | 0;
    return e.kind;
});
// Counts UTF-8 bytes and the closing zero, so "é" gives 3.
EM_JS(int, kit_reply_size, (), { return lengthBytesUTF8(Kit.reply) + 1; });
EM_JS(void, kit_reply_copy, (char* buffer, int size), { stringToUTF8(Kit.reply, buffer, size); });

EM_JS(double, kit_now, (), { return performance.now(); });
EM_JS(double, kit_refresh_rate, (), { return Kit.refreshRate(); });
EM_JS(void, kit_viewport, (int* size), {
    const v = Kit.viewport();
    HEAP32[size >> 2] = v[0];
    HEAP32[(size >> 2) + 1] = v[1];
});
EM_JS(void, kit_idle, (), { Kit.idle(); });
EM_JS(void, kit_ended, (), { Kit.ended(); });
EM_JS(void, kit_beep, (), { Kit.beep(); });
EM_JS(void, kit_offer_downloads, (), { Kit.offerDownloads(); });
// slice copies, since CopyPicture frees its pixels on return.
EM_JS(void, kit_copy_picture, (const uint8_t* rgba, int width, int height), {
    Kit.copyPicture(HEAPU8.slice(rgba, rgba + width * height * 4), width, height);
});

EM_JS(void, kit_measure_text, (const char* text, const char* face, int pixelHeight, int* metrics), {
    const m = Kit.measureText(UTF8ToString(text), UTF8ToString(face), pixelHeight);
    for (let i = 0; i < 4; ++i) HEAP32[(metrics >> 2) + i] = m[i];
});
EM_JS(void, kit_render_text, (const char* text, const char* face, int pixelHeight, int* box), {
    const b = Kit.renderText(UTF8ToString(text), UTF8ToString(face), pixelHeight);
    for (let i = 0; i < 4; ++i) HEAP32[(box >> 2) + i] = b[i];
});
// Follows kit_render_text, whose box gives the size as width times height; stopping at size keeps
// the write inside the caller's buffer.
EM_JS(void, kit_take_mask, (uint8_t* mask, int size), { HEAPU8.set(Kit.mask.subarray(0, size), mask); });

EM_ASYNC_JS(int, kit_wait, (int mode, double milliseconds), { return await Kit.wait(mode, milliseconds); });
EM_ASYNC_JS(void, kit_message_box, (const char* caption, const char* text), {
    const c = UTF8ToString(caption), t = UTF8ToString(text);
    await Kit.messageBox(c, t);
});
// A negative answer means no colour was chosen.
EM_ASYNC_JS(int, kit_choose_color, (int rgb), { return await Kit.chooseColor(rgb); });
// After a nonzero answer the caller fetches the file's name through kit_reply_size and
// kit_reply_copy.
EM_ASYNC_JS(int, kit_choose_file, (), { return await Kit.chooseFile(); });
EM_ASYNC_JS(int, kit_save_png, (const uint8_t* rgba, int width, int height, const char* name), {
    const pixels = HEAPU8.slice(rgba, rgba + width * height * 4), n = UTF8ToString(name);
    return await Kit.savePng(pixels, width, height, n);
});
// The promise never settles, so the call never returns.
EM_ASYNC_JS(void, kit_freeze, (), { await new Promise(() => {}); });
// clang-format on
