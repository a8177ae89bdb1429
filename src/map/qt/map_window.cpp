/*
 * The Qt side of the map window: it lays out the grid, axis labels, side panel, coordinate fields
 * and check box at fixed pixel positions, and shows what MapView() and Orders() hold. Widget
 * events pass through GuardEvent into TForm3's handlers, which call the view's functions
 * (SelectMapSquare, RefreshMapView, FillFeatureSlots) and then redraw. The grid paints its 25
 * squares into an offscreen image through QtMapPainter, and RepaintGrid then shows the preview,
 * captions, labels and slots that painting left in the view. Controls are made at creation or on
 * first show; until they exist, RefreshMapWindow only updates the view. The destructor clears the
 * editor links that FormCreate set.
 */
#include "map/qt/map_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <functional>

#include "editor/program_state.h"
#include "editor/start_up.h"
#include "editor/window_links.h"
#include "map/map_view.h"
#include "map/qt/picture_store.h"
#include "orders/orders_state.h"
#include "platform/qt/event_guard.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_placement.h"
#include "platform/win1250.h"

namespace vorda {

namespace {

// 8 point at 96 pixels per inch: characters 11 pixels high, whatever the
// screen's own pixels per inch.
constexpr int kFontPixels = 11;

// The style hint lets Qt fall back to another sans-serif face when the named family is missing;
// bold and the pixel size apply to both variants.
QFont LabelFont(bool narrow = false) {
  QFont f(narrow ? QStringLiteral("Liberation Sans Narrow") : QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(kFontPixels);
  f.setBold(true);
  return f;
}

// $BBGGRR to Qt's colour.
QColor ToQColor(Color c) {
  // Red sits in the low byte: 0x0000FF gives QColor(255, 0, 0), and 0xFF0000 gives QColor(0, 0,
  // 255).
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// A label in the window's own font (which every control takes from the
// window), or in `font`.
QLabel* MakeLabel(QWidget* parent, const QString& text, Qt::GlobalColor color, const QFont* font = nullptr) {
  // Only the WindowText role changes, so the label's background stays whatever its parent paints.
  auto* label = new QLabel(text, parent);
  if (font) label->setFont(*font);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, color);
  label->setPalette(pal);
  return label;
}

// A plain QWidget paints its palette's Window colour only with autoFillBackground set; without it
// the black would not appear.
void BlackBackground(QWidget* w) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, Qt::black);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

// Maps each picture kind of the view to the store's image; the view passes terrain 0..22, feature
// kinds 1..17 and digits 0..9, and Unknown ignores the index.
class QtMapPainter : public MapPainter {
 public:
  QtMapPainter(QPainter& painter, const TForm4& pictures) : p_(painter), pictures_(pictures) {}
  void DrawPicture(MapPicture picture, int index, int x, int y) override {
    switch (picture) {
      case MapPicture::Tile: p_.drawImage(x, y, pictures_.Kep(index)); break;
      case MapPicture::Icon: p_.drawImage(x, y, pictures_.Komp(index)); break;
      case MapPicture::Unknown: p_.drawImage(x, y, pictures_.Ismert()); break;
      case MapPicture::Digit: p_.drawImage(x, y, pictures_.S(index)); break;
    }
  }
  // The view passes five points whose first and last are equal, so the polyline closes the square;
  // the miter join keeps the 2-pixel corners square.
  void DrawFrame(const std::array<Point, 5>& points, Color color) override {
    QPen pen(ToQColor(color));
    pen.setWidth(2);
    pen.setJoinStyle(Qt::MiterJoin);
    p_.setPen(pen);
    std::array<QPoint, 5> q;
    for (std::size_t i = 0; i < points.size(); ++i) q[i] = QPoint(points[i].x, points[i].y);
    p_.drawPolyline(q.data(), static_cast<int>(q.size()));
  }

 private:
  QPainter& p_;
  const TForm4& pictures_;
};

// The slot's frame: a blue line just inside its bounds, nothing filled.
class FeatureSlotFrame : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // A 1-pixel pen rectangle covers width + 1 pixels, so width() - 1 keeps the line inside: a 141 x
  // 33 slot gets its frame on x 0..140, y 0..32.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(Qt::blue);
    p.drawRect(0, 0, width() - 1, height() - 1);
  }
};

}  // namespace

// The draw grid `DrawGrid1`: 5 x 5 squares that the view paints. A change of the
// selected square, by the mouse or the arrow keys, reports itself; so does any
// key released in the grid.
class MapGridWidget : public QWidget {
 public:
  // StrongFocus lets both Tab and a click give the grid the arrow keys; the opaque flag holds
  // because paintEvent covers the whole 200 x 200 widget with image_.
  MapGridWidget(const TForm4& pictures, QWidget* parent)
      : QWidget(parent), pictures_(pictures), image_(kMapGridPixels, kMapGridPixels, QImage::Format_RGB32) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_.fill(Qt::black);
  }

  // Called only for squares inside the grid; the widget never changes the selection itself, the
  // form decides through SelectMapSquare.
  std::function<void(int col, int row)> OnSelect;
  std::function<void()> OnKeyUp;

  // The black fill shows as the 1-pixel lines between 39-pixel squares; the painter ends before
  // repaint() so the image is complete, and repaint() draws at once instead of queuing.
  void Render() {
    image_.fill(Qt::black);
    QPainter p(&image_);
    QtMapPainter painter(p, pictures_);
    PaintMapGrid(painter);
    p.end();
    repaint();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, image_);
  }
  // Pitch 40: a click at x 85 gives column 2, and one on line pixel 39 gives column 0. Negative
  // points are dropped first because integer division truncates toward zero (-5 / 40 is 0); x 200
  // or more gives column 5, which Select drops.
  void mousePressEvent(QMouseEvent* e) override {
    const int pitch = kMapSquarePixels + 1;
    const QPoint at = e->position().toPoint();
    if (at.x() < 0 || at.y() < 0) return;
    Select(at.x() / pitch, at.y() / pitch);
  }
  // Arrows step from the current selection, and a step past an edge is dropped by Select; other
  // keys go to the base class, which leaves them to the parent.
  void keyPressEvent(QKeyEvent* e) override {
    const auto& v = MapView();
    switch (e->key()) {
      case Qt::Key_Left: Select(v.Col - 1, v.Row); break;
      case Qt::Key_Right: Select(v.Col + 1, v.Row); break;
      case Qt::Key_Up: Select(v.Col, v.Row - 1); break;
      case Qt::Key_Down: Select(v.Col, v.Row + 1); break;
      default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
  }
  // Auto-repeat releases are skipped, so holding an arrow reports one key-up, when the key is
  // finally released.
  void keyReleaseEvent(QKeyEvent* e) override {
    if (e->isAutoRepeat()) return;
    if (OnKeyUp) OnKeyUp();
  }

 private:
  void Select(int col, int row) {
    if (col < 0 || col >= kMapViewSize || row < 0 || row >= kMapViewSize) return;
    if (OnSelect) OnSelect(col, row);
  }

  const TForm4& pictures_;
  QImage image_;
};

// A coordinate field: typed characters go through the key filter first.
class MapFieldEdit : public QLineEdit {
 public:
  MapFieldEdit(MapField field, QWidget* parent) : QLineEdit(parent), field_(field) {}

  std::function<void(MapFocus)> OnFocus;

 protected:
  // Only one-character texts reach the filter, which may change `key`; a 0 means it took the key,
  // which is then swallowed. Keys without text, such as arrows or Backspace, go to QLineEdit
  // unchanged.
  void keyPressEvent(QKeyEvent* e) override {
    const std::string typed = FromQString(e->text());
    if (typed.size() == 1) {
      char key = typed[0];
      const MapFocus focus = MapFieldKeyPress(field_, key);
      if (key == 0) {
        e->accept();
        if (focus != MapFocus::Stay && OnFocus) OnFocus(focus);
        return;
      }
    }
    QLineEdit::keyPressEvent(e);
  }

 private:
  MapField field_;
};

TForm3::TForm3(const TForm4& pictures, QWidget* parent, ControlsMade made)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      pictures_(pictures) {
  // The controls, placement and links are set up inside GuardEvent rather than directly in the
  // constructor.
  GuardEvent([&] { FormCreate(made); });
}

// The lambdas in these links capture `this`; clearing them keeps the editor from calling into a
// destroyed window.
TForm3::~TForm3() {
  auto& links = Windows();
  links.OnRefreshMap = nullptr;
  links.OnMapVisible = nullptr;
  links.OnShowMap = nullptr;
  links.OnMapPlace = nullptr;
}

// The selection is reset to the centre and the outside square is cleared before the first forced
// refresh copies the squares; the links exist before that refresh runs.
void TForm3::FormCreate(ControlsMade made) {
  setWindowTitle(ToQString("Térkép lépésellenőrzés"_w));
  setFixedSize(kClientWidth, kClientHeight);
  // Closing the main window ends the program even while this one is shown.
  setAttribute(Qt::WA_QuitOnClose, false);
  BlackBackground(this);
  if (made == ControlsMade::AtCreation) {
    BuildControls();
    controls_made_ = true;
  }

  const auto& options = Program().Options;
  PlaceOnScreen(*this, QPoint(options.MapLeft, options.MapTop));
  MapView().Col = kMapViewCentre;
  MapView().Row = kMapViewCentre;
  MapView().EmptyMapCell = MapCell{};

  auto& links = Windows();
  links.OnRefreshMap = [this](bool force) { RefreshMapWindow(force); };
  // A window waiting for ShowAtStart counts as visible, so the editor keeps refreshing it.
  links.OnMapVisible = [this] { return isVisible() || show_at_start_; };
  links.OnShowMap = [this] { ShowMapWindow(); };
  links.OnMapPlace = [this] { return WindowPlace{x(), y(), width(), height()}; };

  RefreshMapWindow(true);
  if (!options.ShowMap) return;
  if (made == ControlsMade::AtCreation)
    show();
  else
    show_at_start_ = true;
}

// Draws what the hidden replay kept up to date, with the fields and box synced first.
void TForm3::EnsureControls() {
  if (controls_made_) return;
  controls_made_ = true;
  BuildControls();
  SyncControls();
  RepaintGrid();
}

// Any show or hide clears the pending start show, so a later ShowAtStart does nothing; the due map
// files are read before the controls are built, so the first draw has them.
void TForm3::setVisible(bool visible) {
  show_at_start_ = false;  // shown, or hidden on purpose
  if (visible)
    GuardEvent([this] {
      LoadDueMapFiles();
      EnsureControls();
    });
  QWidget::setVisible(visible);
}

void TForm3::ShowAtStart() {
  if (!show_at_start_) return;
  // The main window keeps the focus it has; a window manager that gives new
  // windows the focus is told not to.
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  show();
  setAttribute(Qt::WA_ShowWithoutActivating, false);
}

// The window font is set first, so every control made without its own font takes it.
void TForm3::BuildControls() {
  setFont(LabelFont());
  DrawGrid1 = new MapGridWidget(pictures_, this);
  DrawGrid1->setGeometry(0, 0, kMapGridPixels, kMapGridPixels);
  DrawGrid1->OnSelect = [this](int col, int row) { GuardEvent([&] { DrawGrid1Click(col, row); }); };
  DrawGrid1->OnKeyUp = [this] { GuardEvent([this] { DrawGrid1KeyUp(); }); };

  for (int i = 0; i < kMapViewSize; ++i) {
    const auto n = static_cast<std::size_t>(i);
    FK[n] = MakeLabel(this, QString(), Qt::white);
    FK[n]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Right-aligned with the right edge at 33 + 40 i: column 0's label spans x 3..32 and column
    // 4's x 163..192. BK labels start 13 pixels into each row.
    FK[n]->setGeometry(33 + 40 * i - 30, 201, 30, 13);
    BK[n] = MakeLabel(this, QString(), Qt::white);
    BK[n]->setGeometry(204, 13 + 40 * i, 22, 13);
  }

  KompPanel = new QWidget(this);
  // The panel starts 33 pixels above the window, so a child at y 40 shows at window y 7 and the
  // first slot (y 122) at y 89; its 287 pixels from x 226 end at 513 of the 520.
  KompPanel->setGeometry(226, -33, 287, 458);
  BlackBackground(KompPanel);
  const auto preview = [this](int x, int y) {
    auto* image = new QLabel(KompPanel);
    image->setGeometry(x, y, TForm4::kTileSize, TForm4::kTileSize);
    return image;
  };
  // Four 39-pixel labels at a 39-pixel pitch make the 2 x 2 preview; RepaintGrid gives all four
  // the same tile.
  Nagykep2 = preview(9, 40);
  Nagykep = preview(48, 40);
  Nagykep4 = preview(9, 79);
  Nagykep3 = preview(48, 79);
  // The captions stand right of the preview, where it cannot cover them.
  const QFont narrow = LabelFont(true);
  Tajfelirat = MakeLabel(KompPanel, QString(), Qt::yellow, &narrow);
  Tajfelirat->setGeometry(96, 58, 187, 13);
  IsmertFelirat = MakeLabel(KompPanel, QString(), Qt::white, &narrow);
  IsmertFelirat->setGeometry(96, 74, 187, 13);

  const QString hint = ToQString("duppla kattintás: enciklopédia"_w);
  // Slots 1..10 go in the left column, 11..20 in the right: slot 11 has top 122 and slot 20 top
  // 410. At a 32-pixel pitch the 33-pixel frames overlap by one line.
  for (int n = 1; n <= kFeatureSlotCount; ++n) {
    const auto s = static_cast<std::size_t>(n);
    const int left = n <= 10 ? 2 : 142;
    const int top = 122 + 32 * ((n - 1) % 10);
    KB[s] = new FeatureSlotFrame(KompPanel);
    KB[s]->setGeometry(left, top, 141, 33);
    KB[s]->hide();
    KompKep[s] = new QLabel(KompPanel);
    KompKep[s]->setGeometry(left + 6, top + 4, TForm4::kIconWidth, TForm4::kIconHeight);
    KompKep[s]->setToolTip(hint);
    KSt[s] = MakeLabel(KompPanel, QString(), Qt::yellow);
    KSt[s]->setGeometry(left + 5, top + 18, 134, 14);
  }

  const auto text = [this](const std::string& win1250, int x, int y) {
    MakeLabel(this, ToQString(win1250), Qt::white)->move(x, y);
  };
  text("Forduló elején az induló koordináták"_w, 3, 227);
  text("X:", 11, 244);
  text("Y:", 67, 244);
  text("Beteleportálás induló koordinátája:"_w, 3, 291);
  text("X:", 11, 309);
  text("Y:", 67, 309);

  const struct {
    MapField field;
    int x, y, width;
  } edits[] = {{MapField::Edit1, 29, 245, 35}, {MapField::Edit2, 85, 245, 35},
               {MapField::Edit3, 29, 310, 35}, {MapField::Edit4, 85, 310, 36}};
  for (const auto& e : edits) {
    auto* edit = new MapFieldEdit(e.field, this);
    edit->setGeometry(e.x, e.y, e.width, 15);
    edit->setFrame(false);
    edit->setMaxLength(kMapFieldLength);
    edit->setTextMargins(0, 0, 0, 0);
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, Qt::yellow);
    pal.setColor(QPalette::Disabled, QPalette::Base, Qt::black);
    // A disabled teleport field keeps its black background and shows its text in dim olive.
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 0));
    edit->setPalette(pal);
    edit->OnFocus = [this](MapFocus focus) { FieldFocus(focus); };
    const MapField field = e.field;
    // textEdited fires only for the user's typing, so setText in SyncControls does not feed back
    // into StoreMapField.
    connect(edit, &QLineEdit::textEdited, this,
            [this, field](const QString& t) { GuardEvent([&] { FieldEdited(field, t); }); });
    Edits[static_cast<std::size_t>(field)] = edit;
  }

  CheckBox1 = new QCheckBox(ToQString("Teleport (városi teleport, falka)"_w), this);
  CheckBox1->setGeometry(4, 264, 350, 17);
  QPalette pal = CheckBox1->palette();
  pal.setColor(QPalette::WindowText, Qt::white);
  CheckBox1->setPalette(pal);
  // clicked fires only for the user, so setChecked in SyncControls does not call CheckBox1Click
  // again.
  connect(CheckBox1, &QCheckBox::clicked, this, [this](bool checked) { GuardEvent([&] { CheckBox1Click(checked); }); });

  setTabOrder(DrawGrid1, Edits[1]);
  setTabOrder(Edits[1], Edits[2]);
  setTabOrder(Edits[2], CheckBox1);
  setTabOrder(CheckBox1, Edits[3]);
  setTabOrder(Edits[3], Edits[4]);
}

QWidget* TForm3::Grid() const { return DrawGrid1; }

QLineEdit* TForm3::Field(MapField field) const { return Edits[static_cast<std::size_t>(field)]; }

// The fields and box are synced before the replay, so they show the editor's state even when the
// position did not move and nothing is redrawn.
void TForm3::RefreshMapWindow(bool force) {
  if (!controls_made_) {
    // Not shown yet: the view follows, and is drawn when the controls are made.
    RefreshMapView(force);
    return;
  }
  SyncControls();
  if (!RefreshMapView(force)) return;
  RepaintGrid();
}

void TForm3::ShowMapWindow() {
  setEnabled(true);
  show();
  raise();
  activateWindow();
  // The selection always ends at (2, 2): from (0, 4) the first call moves to (2, 4) and the second
  // to (2, 2), each refilling the side panel; from (2, 2) neither call changes anything.
  SelectMapSquare(kMapViewCentre, MapView().Row);
  SelectMapSquare(kMapViewCentre, kMapViewCentre);
  RepaintGrid();
}

// Unforced: the grid is redrawn only when the replay reached another position since the last
// refresh.
void TForm3::FormActivate() {
  RefreshMapWindow(false);
  MapWindowActivated();
}

// Repainted on deactivation, so the grid is current while another window has the focus.
void TForm3::FormDeactivate() {
  MapWindowDeactivated();
  RepaintGrid();
}

void TForm3::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::ActivationChange) return;
  // Both branches run inside GuardEvent, and isActiveWindow() picks the branch.
  GuardEvent([this] {
    if (isActiveWindow())
      FormActivate();
    else
      FormDeactivate();
  });
}

// Syncing on every show makes the fields current even when no refresh came while the window was
// hidden.
void TForm3::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Program().Options.ShowMap = true;
  GuardEvent([this] { SyncControls(); });
}

void TForm3::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  // Minimising is no closing: the window stays shown for the next start.
  if (!e->spontaneous()) Program().Options.ShowMap = false;
}

void TForm3::SyncControls() {
  for (const MapField field : {MapField::Edit1, MapField::Edit2, MapField::Edit3, MapField::Edit4}) {
    QLineEdit* edit = Field(field);
    const QString text = ToQString(MapFieldText(field));
    // Comparing first avoids setText on an unchanged field, which would move the cursor to the end
    // and clear its undo history.
    if (edit->text() != text) edit->setText(text);
  }
  const bool checked = Orders().TeleportReturnChecked;
  if (CheckBox1->isChecked() != checked) CheckBox1->setChecked(checked);  // clicked() is not emitted
  Field(MapField::Edit3)->setEnabled(TeleportFieldsEnabled());
  Field(MapField::Edit4)->setEnabled(TeleportFieldsEnabled());
}

void TForm3::RepaintGrid() {
  // Render runs first because painting sets the preview terrain and the captions read below; a
  // terrain of -1 leaves the preview as it was.
  DrawGrid1->Render();
  const int terrain = MapView().PreviewTerrain;
  if (terrain >= 0) {
    const QPixmap tile = QPixmap::fromImage(pictures_.Kep(terrain));
    for (QLabel* image : {Nagykep, Nagykep2, Nagykep3, Nagykep4}) image->setPixmap(tile);
  }
  IsmertFelirat->setText(ToQString(MapView().IsmertFelirat));
  Tajfelirat->setText(ToQString(MapView().Tajfelirat));
  ShowLabelsAndSlots();
}

void TForm3::ShowLabelsAndSlots() {
  const auto& v = MapView();
  for (std::size_t i = 0; i < FK.size(); ++i) {
    FK[i]->setText(ToQString(v.FK[i]));
    BK[i]->setText(ToQString(v.BK[i]));
  }
  ShowSlots();
}

void TForm3::ShowSlots() {
  const auto& v = MapView();
  for (int n = 1; n <= kFeatureSlotCount; ++n) {
    const auto s = static_cast<std::size_t>(n);
    const TFeatureSlot& slot = v.Slots[s];
    // The digits go onto the slot's own copy; the store's icon stays clean.
    QImage picture = pictures_.Komp(slot.Picture).copy();
    if (slot.Numbered) DrawSlotNumber(picture, slot.Number);
    KompKep[s]->setPixmap(QPixmap::fromImage(picture));
    KSt[s]->setText(ToQString(slot.Name));
    KB[s]->setVisible(slot.FrameVisible);
  }
}

void TForm3::DrawSlotNumber(QImage& image, std::uint16_t number) const {
  // 305 gives the digits 3, 0 and 5 at places 2, 3 and 4; with DigitOffset they land at x 16, 21
  // and 26, so the 4-pixel digits keep a 1-pixel gap.
  for (const DigitAt& d : NumberDigits(number)) DrawSlotDigit(image, d.position, d.digit);
}

// Place 1 is (11, 4) and place 4 is (26, 4); the painter ends when it leaves scope, before the
// copy is shown.
void TForm3::DrawSlotDigit(QImage& image, int position, int digit) const {
  const Point at = DigitOffset(position);
  QPainter p(&image);
  p.drawImage(at.x, at.y, pictures_.S(digit));
}

void TForm3::DrawGrid1Click(int col, int row) {
  // The new square refills the side panel; the old and the new square are
  // painted again, so that the frame, preview and captions follow.
  if (!SelectMapSquare(col, row)) return;
  RepaintGrid();
}

// A key release refills the slots from the selected square and redraws only the side panel, not
// the grid.
void TForm3::DrawGrid1KeyUp() {
  FillFeatureSlots();
  ShowSlots();
}

// The text is stored before the unforced refresh, so the replay uses the new coordinate, and the
// grid is redrawn only if the position moved.
void TForm3::FieldEdited(MapField field, const QString& text) {
  StoreMapField(field, FromQString(text));
  RefreshMapWindow(false);
}

void TForm3::FieldFocus(MapFocus focus) {
  switch (focus) {
    case MapFocus::Stay: break;
    case MapFocus::Edit2: Field(MapField::Edit2)->setFocus(Qt::TabFocusReason); break;
    case MapFocus::Edit4: Field(MapField::Edit4)->setFocus(Qt::TabFocusReason); break;
    case MapFocus::Grid: DrawGrid1->setFocus(Qt::TabFocusReason); break;
  }
}

// The controls are synced again only when SetTeleportChecked returns true; the refresh then runs
// whether or not it did.
void TForm3::CheckBox1Click(bool checked) {
  if (SetTeleportChecked(checked)) SyncControls();
  RefreshMapWindow(false);
}

}  // namespace vorda
