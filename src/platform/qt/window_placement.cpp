#include "platform/qt/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/screen_fit.h"

namespace vorda {

namespace {

// The last frame the window manager put around one of the program's windows:
// the best guess for a window it has not framed yet.
FrameMargins g_last_frame;

bool Frameless(const QWidget& w) { return w.windowFlags().testFlag(Qt::FramelessWindowHint); }

// The window's frame when the window manager has told it.
std::optional<FrameMargins> KnownFrame(const QWidget& w) {
  if (Frameless(w)) return FrameMargins{};
  const QRect f = w.frameGeometry(), g = w.geometry();
  if (f == g) return std::nullopt;
  return FrameMargins{g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

std::vector<ScreenAreas> Screens() {
  std::vector<ScreenAreas> out;
  const auto rect = [](const QRect& r) { return ScreenRect{r.x(), r.y(), r.width(), r.height()}; };
  for (const QScreen* s : QGuiApplication::screens()) out.push_back({rect(s->geometry()), rect(s->availableGeometry())});
  return out;
}

void Fit(QWidget& w, QPoint wanted) {
  FrameMargins frame = g_last_frame;
  const auto known = KnownFrame(w);
  if (known) {
    frame = *known;
    if (!Frameless(w)) g_last_frame = *known;
  }
  const std::vector<ScreenAreas> screens = Screens();
  const WindowSpot spot = FitOnScreen({wanted.x(), wanted.y()}, w.width(), w.height(), frame, screens);
  QPoint to(spot.Left, spot.Top);
  // A window that exists on the screen but has no frame yet is moved by its
  // own area's corner: put that inside the frame it is going to get.
  if (!known && w.testAttribute(Qt::WA_WState_Created)) to += QPoint(frame.Left, frame.Top);
  if (to != w.pos()) w.move(to);
}

// Fits a window again once the window manager has framed it: at its next show,
// and at the first move or activation after it at which its frame is known.
class FrameWatch : public QObject {
 public:
  static constexpr const char* kName = "vorda-frame-watch";
  explicit FrameWatch(QWidget& w) : QObject(&w), window_(w) {
    setObjectName(kName);
    w.installEventFilter(this);
  }
  void Arm() { armed_ = true; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != &window_ || !armed_) return false;
    switch (e->type()) {
      case QEvent::Show:
        Fit(window_, window_.pos());
        break;
      case QEvent::Move:
      case QEvent::WindowActivate:
        if (e->spontaneous() && window_.isVisible() && KnownFrame(window_)) {
          armed_ = false;
          Fit(window_, window_.pos());
        }
        break;
      case QEvent::Hide:
        armed_ = false;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QWidget& window_;
  bool armed_ = false;
};

FrameWatch& WatchOf(QWidget& w) {
  if (auto* watch = w.findChild<QObject*>(FrameWatch::kName, Qt::FindDirectChildrenOnly))
    return *static_cast<FrameWatch*>(watch);
  return *new FrameWatch(w);
}

}  // namespace

void PlaceOnScreen(QWidget& window, QPoint wanted) {
  Fit(window, wanted);
  WatchOf(window).Arm();
}

void CentreOnMainWindow(QWidget* self, const QWidget* main) {
  if (!main) return;
  const QRect m = main->frameGeometry();
  const QRect own = self->frameGeometry();
  PlaceOnScreen(*self, QPoint(m.left() + (m.width() - own.width()) / 2, m.top() + (m.height() - own.height()) / 2));
}

void ShowInFront(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

void ResetWindowPlacement() { g_last_frame = FrameMargins{}; }

}  // namespace vorda
