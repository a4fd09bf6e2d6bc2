#pragma once
// The page's side of one widget: an element made by kit.js under its parent's, named as
// the widget is, set from the widget whenever an aspect changes.

#include "graph2d/platform/Widgets.h"

#include <cstdint>
#include <vector>

namespace graph2d {

class TWebToolkit;

class TWebPeer : public TPeer {
public:
    TWebPeer(TWebToolkit& toolkit, TWidget& model);
    ~TWebPeer() override;
    TWebPeer(const TWebPeer&) = delete;
    TWebPeer& operator=(const TWebPeer&) = delete;

    int Id() const { return id_; }
    TWidget& Model() const { return model_; }
    void Update(TAspect aspect) override;
    // Every aspect once, then visibility: the element as the widget is when attached.
    void Start();
    // The image's pixels onto its canvas.
    void PaintImage();

private:
    void ApplyGeometry();
    void ApplyText();
    void ApplyItems();
    void ApplyCurrent();
    void ApplyNaturalSize();
    void ApplyShortcuts();
    void ApplyPicture();

    TWebToolkit& toolkit_;
    TWidget& model_;
    int id_;
    std::vector<std::uint8_t> rgba_;            // an image's pixels as last sent
    int canvasWidth_ = -1, canvasHeight_ = -1;  // an image's canvas as last sized
};

}  // namespace graph2d
