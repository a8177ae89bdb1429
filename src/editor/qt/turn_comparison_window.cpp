/*
 * Implements the turn-comparison window: a fixed-size, always-on-top, application-modal black
 * window with three buttons and four yellow-on-black lists. Its first two buttons each pick a turn
 * report (.htm) through LoadReport, and the labels show which files are loaded. The third button
 * runs CompareTurns and fills the lists from its results. The constructor resets the shared
 * comparison state before the controls are made, and it registers a callback that brings the
 * window to the front. The destructor clears that callback, and closing the window hands control
 * back to the editor.
 */
#include "editor/qt/turn_comparison_window.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "editor/editor_state.h"
#include "editor/program_state.h"
#include "editor/turn_comparison.h"
#include "editor/window_links.h"
#include "platform/qt/event_guard.h"
#include "platform/qt/window_placement.h"
#include "platform/qt/qt_text.h"
#include "platform/win1250.h"

namespace vorda {

namespace {

// The label is sized to its text, so a label made with empty text needs an explicit resize later,
// as MakeControls does.
QLabel* YellowLabel(QWidget* parent, const std::string& text, int x, int y) {
  auto* label = new QLabel(ToQString(text), parent);
  label->setStyleSheet("color: #FFFF00; background: transparent;");
  label->move(x, y);
  label->adjustSize();
  return label;
}

// Uniform row sizes are turned on only when the font actually resolved is fixed-pitch.
QListWidget* ItemList(QWidget* parent, int x, int y, int w, int h) {
  auto* list = new QListWidget(parent);
  list->setGeometry(x, y, w, h);
  list->setFrameShape(QFrame::NoFrame);
  list->setStyleSheet("QListWidget { background: #000000; color: #FFFF00; }");
  QFont font("Courier New");
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  list->setFont(font);
  // Every row is one line of a fixed-pitch font, so one row's size serves for
  // all: the list need not measure thousands of rows one by one.
  list->setUniformItemSizes(QFontInfo(list->font()).fixedPitch());
  return list;
}

// Replaces the list's rows with the given lines. For example, with rows "ab", "abcd", "x", widest
// is 1 and last is 2, so row 2 gets row 1's size hint. For zero or one rows, or when the last row
// is already the widest, no hint is set.
void Fill(QListWidget* list, const std::vector<std::string>& lines) {
  list->ensurePolished();  // its sizes as they are drawn
  list->clear();
  QStringList rows;
  rows.reserve(static_cast<qsizetype>(lines.size()));
  qsizetype widest = 0;
  for (const auto& line : lines) {
    rows.append(ToQString(line));
    // Strict comparison keeps the first of several equally long rows.
    if (rows.back().size() > rows[widest].size()) widest = rows.size() - 1;
  }
  list->addItems(rows);
  // With one size for all rows the list takes its last row's, and its width
  // gives the room to scroll sideways: the last row is given the widest row's
  // size (in a fixed-pitch font the one of most characters), as a list that
  // measured each row would find.
  const qsizetype last = rows.size() - 1;
  if (list->uniformItemSizes() && last > 0 && widest != last)
    list->item(static_cast<int>(last))->setSizeHint(list->sizeHintForIndex(list->model()->index(static_cast<int>(widest), 0)));
}

}  // namespace

// ResetTurnComparison must run before MakeControlsAt, because the controls' ShowFileLabels reads
// the comparison state to decide whether a file is loaded.
TForm8::TForm8(QWidget* main, ControlsMade made)
    : LateControlsWindow(main, Qt::Window | Qt::WindowStaysOnTopHint), main_(main) {
  setWindowTitle(ToQString("2 Forduló tárgyainak összehasonlítása (Vorda40 by Quorbel)"_w));
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(721, 555);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);

  ResetTurnComparison();
  MakeControlsAt(made);
  // The callback captures this, and the destructor clears it, so it never reaches a destroyed
  // window.
  Windows().OnShowComparison = [this] { ShowInFront(*this); };
}

TForm8::~TForm8() { Windows().OnShowComparison = nullptr; }

void TForm8::MakeControls() {
  auto* button1 = new QPushButton(ToQString("Első forduló"_w), this);
  button1->move(8, 12);
  auto* button2 = new QPushButton(ToQString("Második forduló"_w), this);
  button2->move(120, 12);
  auto* button3 = new QPushButton(ToQString("Összehasonlítás"_w), this);
  button3->move(608, 12);
  for (auto* b : {button1, button2, button3}) b->resize(105, 25);
  elso_kari_ = YellowLabel(this, "", 232, 10);
  masodik_kari_ = YellowLabel(this, "", 232, 26);
  for (auto* l : {elso_kari_, masodik_kari_}) l->resize(370, 16);
  YellowLabel(this, "Változások darabszámban:"_w, 16, 48);
  vdb_ = ItemList(this, 8, 64, 705, 142);
  YellowLabel(this, "Csak az első fordulóban van meg:"_w, 16, 212);
  nl_kar1_ = ItemList(this, 8, 227, 353, 142);
  YellowLabel(this, "Csak a második fordulóban van meg:"_w, 379, 212);
  nl_kar2_ = ItemList(this, 370, 227, 343, 142);
  YellowLabel(this, "A táborozása alatti tárgyszám változások:"_w, 16, 384);
  vtdb_ = ItemList(this, 8, 400, 705, 142);

  connect(button1, &QPushButton::clicked, this, [this] { GuardEvent([this] { LoadReport(1); }); });
  connect(button2, &QPushButton::clicked, this, [this] { GuardEvent([this] { LoadReport(2); }); });
  // Each click runs through GuardEvent rather than calling the handler directly.
  connect(button3, &QPushButton::clicked, this, [this] { GuardEvent([this] { Button3Click(); }); });
  ShowFileLabels();
}

void TForm8::ShowFileLabels() {
  const auto& s = TurnComparison();
  elso_kari_->setText(s.Turn1File.empty() ? ToQString("Nincs betöltve első karakter"_w)
                                          : FileNameToQString(s.Turn1File));
  masodik_kari_->setText(s.Turn2File.empty() ? ToQString("Nincs betöltve második karakter"_w)
                                             : FileNameToQString(s.Turn2File));
}

// The dialog opens in the report folder kept in the options. A cancelled dialog returns an empty
// name and leaves the loaded turn and its label as they were.
void TForm8::LoadReport(int turn) {
  const std::string& folder = Program().Options.Fordulo;
  const QString chosen =
      QFileDialog::getOpenFileName(this, QString(), QFile::decodeName(QByteArray::fromStdString(folder)), "*.htm");
  if (chosen.isEmpty()) return;
  // The chosen name is converted to the local 8-bit file-name encoding before it is passed on.
  LoadTurnReport(turn, QFile::encodeName(chosen).toStdString());
  ShowFileLabels();
}

void TForm8::Button3Click() {
  // The lists may not exist yet, so the controls are made first.
  EnsureControls();
  const ComparisonLists lists = CompareTurns();
  Fill(vdb_, lists.VDB);
  Fill(nl_kar1_, lists.NLKar1);
  Fill(nl_kar2_, lists.NLKar2);
  Fill(vtdb_, lists.VTDB);
}

void TForm8::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // The window is re-centred on the main window every time it is shown.
  CentreOnMainWindow(this, main_);
}

void TForm8::closeEvent(QCloseEvent* e) {
  auto& ed = Editor();
  // Closing the window marks the editor ready and puts it in mode 1 before the close goes through.
  ed.EditorReady = true;
  ed.EditorMode = 1;
  QWidget::closeEvent(e);
}

}  // namespace vorda
