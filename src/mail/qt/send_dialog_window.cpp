/*
 * Builds the sending dialog in Qt and ties its controls to the shared state returned by
 * SendDialog(), whose handlers live in the mail code. The constructor fills that state through
 * SendFormCreate before the controls are made from it, and it registers show and running hooks in
 * Windows() that the destructor clears. Edits report every change through their handlers; the
 * buttons change the file list, and SyncList then redraws the list widget from the state. A send
 * runs through SendButtonClick, which hands control to WaitForSend, where a nested event loop
 * polls for the end of the send while user input is swallowed and closing is refused.
 */
#include "mail/qt/send_dialog_window.h"

#include "platform/qt/window_placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "data/scrambler.h"
#include "editor/program_state.h"
#include "editor/window_links.h"
#include "mail/send_dialog.h"
#include "platform/qt/event_guard.h"
#include "platform/qt/filtered_line_edit.h"
#include "platform/qt/qt_text.h"
#include "platform/win1250.h"

namespace vorda {

namespace {

// CRLF pairs are replaced first; replacing lone CRs first would turn each pair into two line
// breaks.
QString Lines(const std::string& win1250) {
  QString s = ToQString(win1250);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar('\r'), QChar('\n'));
  return s;
}

// The password edit masks every character with "*", whatever the platform's
// own mask character is.
class AsteriskMask : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* ret) const override {
    // Every other style hint comes from the wrapped style.
    if (hint == QStyle::SH_LineEdit_PasswordCharacter) return '*';
    return QProxyStyle::styleHint(hint, option, widget, ret);
  }
};

QLineEdit* NewEdit(QWidget* parent, int max_length, const std::string& text) {
  auto* e = new QLineEdit(ToQString(text), parent);
  e->setMaxLength(max_length);
  return e;
}

// The sender and copy edits: pasted and dropped text keeps its address
// characters only.
FilteredLineEdit* NewAddressEdit(QWidget* parent, const std::string& text) {
  // The filter is given the incoming text and the room left, and returns the address characters
  // that fit.
  auto* e = new FilteredLineEdit([](std::string_view t, std::size_t room) { return AddressText(t, room); }, parent);
  // The length limit is set before the text, so a stored address longer than kAddressLength is cut
  // by the edit.
  e->setMaxLength(static_cast<int>(kAddressLength));
  e->setText(ToQString(text));
  return e;
}

// While a send is on its way the program takes no input: the window's thread
// only paints and runs its timers.
class InputBlocker : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::ContextMenu:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
      case QEvent::InputMethod:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TabletPress:
      case QEvent::TabletRelease:
        // Swallowed input reaches no widget. Paint, timer and close events fall to the default
        // case and still run, so the poll timer keeps firing and the window keeps drawing.
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

TForm5::TForm5(QWidget* main, ControlsMade made) : LateControlsWindow(main, Qt::Dialog) {
  setWindowTitle(ToQString("Vorda40 by Quorbel  -  UL Küldése interneten"_w));
  setWindowModality(Qt::ApplicationModal);
  // Runs first so that the state holds the saved options before MakeControls reads them.
  GuardEvent([] { SendFormCreate(); });
  // Set before the controls are made, so that a stand-in put in its place
  // before the first show stays.
  ChooseFile = [this] {
    const QString chosen = QFileDialog::getOpenFileName(this, QString(), QFile::decodeName(Program().ProgramDir.c_str()),
                                                        ToQString("E-mail UL file (*.emv *.EMV)"_w), nullptr,
                                                        QFileDialog::ReadOnly);
    // A cancelled dialog gives an empty path, which the add button ignores; a chosen path is
    // converted to the local 8-bit file name encoding.
    return chosen.isEmpty() ? std::string() : std::string(QFile::encodeName(chosen).constData());
  };
  MakeControlsAt(made);

  // Other windows reach this dialog through these hooks; the destructor resets them so they do not
  // call into a destroyed window.
  Windows().OnShowSendDialog = [this] { ShowInFront(*this); };
  Windows().OnSendRunning = [] { return SendRunning(); };
}

TForm5::~TForm5() {
  Windows().OnShowSendDialog = nullptr;
  Windows().OnSendRunning = nullptr;
}

QLineEdit* TForm5::MailFrom() {
  // Controls are made on first need, so each accessor makes sure they exist before returning its
  // pointer.
  EnsureControls();
  return from_;
}
QLineEdit* TForm5::MailCC() {
  EnsureControls();
  return cc_;
}
QLineEdit* TForm5::Password() {
  EnsureControls();
  return password_;
}
QListWidget* TForm5::List() {
  EnsureControls();
  return list_;
}
QPushButton* TForm5::SendButton() {
  EnsureControls();
  return send_;
}
QPushButton* TForm5::AddButton() {
  EnsureControls();
  return add_;
}
QLabel* TForm5::StatusPanel() {
  EnsureControls();
  return status_;
}

// The edits show what the dialog's state held when it was created: nothing
// but the edits themselves changes it.
void TForm5::MakeControls() {
  const auto& d = SendDialog();

  from_ = NewAddressEdit(this, d.TMailFrom);
  cc_ = NewAddressEdit(this, d.TMailCC);
  // The recipient is fixed, read-only and out of the focus chain, so tabbing passes over it.
  auto* to = NewEdit(this, 35, std::string(kOrderAddress));
  to->setReadOnly(true);
  to->setFocusPolicy(Qt::NoFocus);
  server_ = NewEdit(this, 35, d.TSMTPServer);
  auto* port = NewEdit(this, 35, d.TSMTPPort);
  auto* user = NewEdit(this, 35, d.TSMTPUsername);
  // The password edit starts empty whatever is stored and shows only a placeholder; its length is
  // bounded by what the scrambler takes.
  password_ = NewEdit(this, static_cast<int>(kMaxScrambledLength), "");
  password_->setEchoMode(QLineEdit::Password);
  auto* mask = new AsteriskMask;
  // Parented to the edit, so the style is deleted along with it.
  mask->setParent(password_);
  password_->setStyle(mask);
  password_->setPlaceholderText(ToQString(d.PasswordPlaceholder));
  // Key presses in the two address edits go to this window's eventFilter first.
  for (QLineEdit* e : {from_, cc_}) e->installEventFilter(this);

  auto text_of = [](const QString& s) { return FromQString(s); };
  // Each change is passed on at once, so the options follow what the edit shows.
  connect(from_, &QLineEdit::textChanged, this, [=](const QString& s) { GuardEvent([&] { TMailFromChange(text_of(s)); }); });
  connect(cc_, &QLineEdit::textChanged, this, [=](const QString& s) { GuardEvent([&] { TMailCCChange(text_of(s)); }); });
  connect(server_, &QLineEdit::textChanged, this,
          [=](const QString& s) { GuardEvent([&] { TSMTPServerChange(text_of(s)); }); });
  connect(port, &QLineEdit::textChanged, this, [=](const QString& s) { GuardEvent([&] { TSMTPPortChange(text_of(s)); }); });
  connect(user, &QLineEdit::textChanged, this,
          [=](const QString& s) { GuardEvent([&] { TSMTPUsernameChange(text_of(s)); }); });
  connect(password_, &QLineEdit::textChanged, this,
          [=](const QString& s) { GuardEvent([&] { TSMTPPasswordChange(text_of(s)); }); });

  auto* fields = new QFormLayout;
  fields->addRow(ToQString("E-mail címed:"_w), from_);
  fields->addRow(ToQString("Másolatot kap:"_w), cc_);
  fields->addRow(ToQString("Drovanek Kft címe:"_w), to);
  fields->addRow(ToQString("SMTP szerver:"_w), server_);
  fields->addRow(ToQString("SMTP Port:"_w), port);
  fields->addRow(ToQString("SMTP felhasználó:"_w), user);
  fields->addRow(ToQString("SMTP jelszó:"_w), password_);

  auto* label2 = new QLabel(Lines(d.Label2), this);
  auto* label5 = new QLabel(Lines(d.Label5), this);
  list_ = new QListWidget(this);
  auto* clear = new QPushButton(ToQString("Lista ürítése"_w), this);
  add_ = new QPushButton(ToQString("Hozzáadás a listához"_w), this);
  send_ = new QPushButton(ToQString("UL-ek küldése"_w), this);

  auto* status_bar = new QStatusBar(this);
  status_bar->setSizeGripEnabled(false);
  const int widths[] = {300, 100, 50};
  for (int w : widths) {
    auto* panel = new QLabel(this);
    panel->setFixedWidth(w);
    status_bar->addWidget(panel);
    // Only the first panel, 300 wide, becomes status_, because the check passes only while status_
    // is still unset; the other two panels stay blank.
    if (!status_) status_ = panel;
  }

  connect(clear, &QPushButton::clicked, this, [this] {
    GuardEvent([] { Button1Click(); });
    // The widget is rebuilt from the state after the handler runs, so it shows the emptied list.
    SyncList();
  });
  connect(add_, &QPushButton::clicked, this, [this] {
    GuardEvent([this] {
      // ChooseFile may be empty, and then nothing is added.
      const std::string path = ChooseFile ? ChooseFile() : std::string();
      if (!path.empty()) AddListedFile(path);
    });
    SyncList();
  });
  connect(send_, &QPushButton::clicked, this, [this] {
    GuardEvent([this] {
      SendButtonClick(
          [this] {
            status_->setText(ToQString(SendDialog().Status));
            // Painted at once because the click handler keeps the thread busy reading files before
            // the wait loop starts.
            status_->repaint();
          },
          [this](const std::function<bool()>& finished) { WaitForSend(finished); });
    });
    // Set again after the send returns, so the panel shows the last status even if no repaint
    // callback ran.
    status_->setText(ToQString(SendDialog().Status));
  });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(clear);
  buttons->addWidget(add_);
  buttons->addWidget(send_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(label2);
  layout->addWidget(label5);
  layout->addWidget(list_);
  layout->addLayout(buttons);
  layout->addWidget(status_bar);
}

void TForm5::WaitForSend(const std::function<bool()>& finished) {
  InputBlocker blocker;
  // Because it is installed on the application, the blocker sees input for every window, not just
  // this one.
  QCoreApplication::instance()->installEventFilter(&blocker);
  QEventLoop loop;
  QTimer poll;
  connect(&poll, &QTimer::timeout, &loop, [&] {
    if (finished()) loop.quit();
  });
  // Every 10 ms the timer asks whether the worker is done, and it leaves the loop once it is.
  poll.start(10);
  loop.exec();
  // Removed only after the loop ends, so input comes back once the send has finished.
  QCoreApplication::instance()->removeEventFilter(&blocker);
}

void TForm5::closeEvent(QCloseEvent* event) {
  // Refused without a word until the send has ended.
  if (SendRunning()) {
    // Ignoring the event keeps the window open while WaitForSend's loop runs.
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void TForm5::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window is centred on each show. SendFormShow then empties the list and SyncList clears the
  // widget to match, so every showing starts with no files.
  CentreOnMainWindow(this, parentWidget());
  GuardEvent([] { SendFormShow(); });
  SyncList();
}

bool TForm5::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == from_ || watched == cc_) && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Pasting is the edit's own, through the same filter. Selecting, copying,
    // cutting, undoing and redoing work as in any edit: they bring in nothing
    // the edit has not held already.
    for (const auto standard : {QKeySequence::Paste, QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,
                                QKeySequence::Undo, QKeySequence::Redo})
      if (key->matches(standard)) return false;
    // Enter is passed on as '\r'. Keys with no text, such as arrows, and Delete (127) are left to
    // the edit.
    const bool enter_key = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const std::string text = FromQString(key->text());
    if (!enter_key && (text.empty() || text[0] == 127)) return false;
    bool enter = false;
    bool taken = false;
    // Only the first character of the key's text is judged.
    GuardEvent([&] { taken = AddressKeyPress(enter_key ? '\r' : text[0], enter); });
    // Enter moves focus from the sender to the copy edit, and from the copy edit to the server
    // edit.
    if (enter) (watched == from_ ? cc_ : server_)->setFocus();
    // A key that AddressKeyPress does not take is swallowed. Enter is never taken, so it only
    // moves focus.
    return !taken;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm5::SyncList() {
  list_->clear();
  // The list widget is cleared and refilled from the state's list, in its order.
  for (const auto& path : SendDialog().List) list_->addItem(FileNameToQString(path));
}

}  // namespace vorda
