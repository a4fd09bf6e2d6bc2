#pragma once
// A window placed as the forms are designed: positions and sizes are those of the
// outer window, frame and title bar included; controls sit at fixed client positions.

#include "graph2d/platform/Platform.h"

#include <QString>
#include <QWidget>
#include <functional>

namespace graph2d {

// The frame of a designed form: 4 pixels on each side, a title bar of 23.
inline constexpr int FrameWidth = 8;
inline constexpr int FrameHeight = 27;

// Moves the window so that its outer top-left corner is at (left, top) and gives it
// the client area that the outer size leaves inside the frame.
void PlaceForm(QWidget& form, int left, int top, int outerWidth, int outerHeight);

// Sets the form's font from a face name and a pixel height.
void SetFormFont(QWidget& form, const QString& face, int pixelHeight);

// Runs handler behind the handler boundary whenever signal fires.
template <typename Sender, typename Signal>
void Bind(Sender* sender, Signal signal, std::function<void()> handler, THandlerKind kind = THandlerKind::Draws);

}  // namespace graph2d

template <typename Sender, typename Signal>
void graph2d::Bind(Sender* sender, Signal signal, std::function<void()> handler, THandlerKind kind) {
    QObject::connect(sender, signal, sender, [h = std::move(handler), kind] { RunHandler(h, kind); });
}
