#include "graph2d/platform/qt/QtPeer.h"

#include "graph2d/platform/qt/FontMap.h"
#include "graph2d/platform/qt/QtPeers.h"

#include <algorithm>
#include <initializer_list>

namespace graph2d {
namespace {

struct TApplying {
    explicit TApplying(int& depth) : depth_(depth) { ++depth_; }
    ~TApplying() { --depth_; }
    int& depth_;
};

}  // namespace

TQtPeer::~TQtPeer() { delete widget_.data(); }

void TQtPeer::Update(TAspect aspect) {
    if (!widget_) return;
    const TApplying applying(applying_);
    Apply(aspect);
}

// A window is placed by its outer top-left corner and sized by its client area, as
// the forms are designed; a control by its place in the parent's client area.
void TQtPeer::Apply(TAspect aspect) {
    const TRect r = model_.Geometry();
    switch (aspect) {
        case TAspect::Geometry:
            if (widget_->isWindow()) {
                PlaceWindow(r);
            } else {
                widget_->setGeometry(r.Left, r.Top, std::max(r.Width, 0), std::max(r.Height, 0));
            }
            break;
        case TAspect::Font:
            // A control without a font of its own takes its parent's, as Qt passes it on.
            if (model_.OwnFont() || widget_->isWindow()) widget_->setFont(QtFont(model_.Font()));
            break;
        case TAspect::Visible:
            widget_->setVisible(model_.Visible());
            break;
        default:
            break;
    }
}

// A window not placed yet keeps Qt's place, and no window is of no size: a frame of
// 0 x 0 loses its margins.
void TQtPeer::PlaceWindow(const TRect& r) {
    if (r != TRect{} || widget_->testAttribute(Qt::WA_Moved)) widget_->move(r.Left, r.Top);
    if (!r.Empty()) widget_->resize(r.Width, r.Height);
}

void TQtPeer::ReportPlace() { model_.Placed({widget_->x(), widget_->y(), widget_->width(), widget_->height()}); }

void TQtPeer::Start() {
    widget_->setObjectName(QtText(model_.Name()));
    for (TAspect aspect : {TAspect::Style, TAspect::Geometry, TAspect::Font, TAspect::Text, TAspect::Background,
                           TAspect::Checked, TAspect::Items, TAspect::Current, TAspect::Cursor, TAspect::Shortcuts})
        Update(aspect);
    Started();
    ApplyVisible();
}

// A control shows with its parent unless hidden; one made in a window already shown
// must be shown by itself. A window is made hidden.
void TQtPeer::ApplyVisible() {
    if (widget_->isWindow()) {
        if (model_.Visible()) widget_->show();
    } else if (!model_.Visible()) {
        widget_->hide();
    } else if (widget_->parentWidget()->isVisible()) {
        widget_->show();
    }
}

std::unique_ptr<TQtPeer> MakeQtPeer(TWidget& widget) {
    std::unique_ptr<TQtPeer> peer;
    if (widget.Kind() == TWidgetKind::Window) {
        peer = MakeWindowPeer(static_cast<TWindow&>(widget));
    } else {
        QWidget* parent = widget.Parent() ? QtWidget(*widget.Parent()) : nullptr;
        if (!parent) return nullptr;
        peer = widget.Kind() == TWidgetKind::Image || widget.Kind() == TWidgetKind::ColorIndicator
                   ? MakePicturePeer(widget, *parent)
                   : MakeControlPeer(widget, *parent);
    }
    if (peer) peer->Start();
    return peer;
}

QWidget* QtWidget(const TWidget& widget) {
    const auto* peer = dynamic_cast<const TQtPeer*>(widget.Peer());
    return peer ? peer->Widget() : nullptr;
}

QWidget* QtWidget(const TWidget* widget) { return widget ? QtWidget(*widget) : nullptr; }

QFont QtFont(const TFontFace& face) {
    QFont font = FaceFont(QtText(face.Face), face.PixelHeight);
    font.setItalic(face.Italic);
    font.setBold(face.Bold);
    font.setStyleStrategy(QFont::PreferDefault);  // controls may be smooth; only the plot is exact
    return font;
}

QString QtText(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QColor QtColor(TColor c) { return QColor(c.R, c.G, c.B); }

QImage WrapBitmap(const TBitmap24& bitmap) {
    if (!bitmap.Data() || bitmap.Width() <= 0 || bitmap.Height() <= 0) return {};
    return QImage(bitmap.Data(), bitmap.Width(), bitmap.Height(), static_cast<qsizetype>(bitmap.Stride()),
                  QImage::Format_BGR888);
}

}  // namespace graph2d
