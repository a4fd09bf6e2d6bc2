#pragma once
// The desktop's side of the kit's widgets: each one is shown by one Qt widget, made
// when the widget is attached, a child of its parent's Qt widget, named as the widget
// is. The Qt widget reads what changed from the widget it shows, and hands the user's
// input back through the widget's input members.

#include "graph2d/platform/Font.h"
#include "graph2d/platform/Widgets.h"
#include "graph2d/raster/Bitmap24.h"
#include "graph2d/raster/Color.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>

namespace graph2d {

class TQtPeer : public TPeer {
public:
    ~TQtPeer() override;  // deletes the Qt widget; the children's peers have gone before
    QWidget* Widget() const { return widget_; }
    void Update(TAspect aspect) final;

protected:
    explicit TQtPeer(TWidget& model) : model_(model) {}
    // The Qt widget this peer shows the model by; it owns it.
    void Own(QWidget* widget) { widget_ = widget; }
    virtual void Apply(TAspect aspect);
    // After every aspect is applied, before the widget is shown.
    virtual void Started() {}
    TWidget& Model() const { return model_; }
    // Tells the model the place and size the toolkit gave the widget.
    void ReportPlace();
    // True while a change of the model is being applied: what Qt reports then is ours.
    bool Applying() const { return applying_ > 0; }

private:
    friend std::unique_ptr<TQtPeer> MakeQtPeer(TWidget& widget);
    void Start();
    void PlaceWindow(const TRect& r);
    void ApplyVisible();
    TWidget& model_;
    QPointer<QWidget> widget_;
    int applying_ = 0;
};

// The peer of a widget whose parent, if it has one, has a Qt peer.
std::unique_ptr<TQtPeer> MakeQtPeer(TWidget& widget);

// The Qt widget that shows a widget; none while it has no Qt peer.
QWidget* QtWidget(const TWidget& widget);
QWidget* QtWidget(const TWidget* widget);

// A face of the forms as the controls show it: smooth where the machine likes it, unlike
// the plot's exact text.
QFont QtFont(const TFontFace& face);
QString QtText(const std::string& utf8);
QColor QtColor(TColor c);
// The bitmap's own rows seen as an image, without a copy: it lives no longer than they do.
QImage WrapBitmap(const TBitmap24& bitmap);

}  // namespace graph2d
