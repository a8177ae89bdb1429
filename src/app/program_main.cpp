#include "app/program_main.h"

#include <QApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <string>
#include <vector>

#include "editor/folder_start.h"
#include "editor/qt/main_window.h"
#include "editor/qt/notebook_window.h"
#include "editor/qt/settings_window.h"
#include "editor/qt/turn_comparison_window.h"
#include "editor/start_up.h"
#include "encyclopedia/qt/encyclopedia_window.h"
#include "mail/qt/email_dialog_window.h"
#include "mail/qt/send_dialog_window.h"
#include "map/qt/map_window.h"
#include "map/qt/picture_store.h"
#include "platform/folder_lock.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "platform/qt/desktop_scale.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_translation.h"
#include "platform/qt/timing_marks_qt.h"
#include "platform/timing_marks.h"
#include "platform/win1250.h"

namespace vorda {

int ProgramMain(int argc, char** argv) {
  TimingMark("main");
  DesktopScale scale(argc, argv);
  QApplication app(argc, argv);
  scale.ApplicationMade();
  StartTimingMarks(app);
  TimingMark("app");
  // Qt's own buttons and file dialog in Hungarian like the rest (English when
  // Qt's translation is not installed).
  InstallQtHungarian();
  const std::string title = "Vorda40 UL tervező program"_w;
  QApplication::setApplicationName(ToQString(title));
  // The program ends with its main window, whatever other windows are shown.
  QApplication::setQuitOnLastWindowClosed(false);

  QtMessageBoxes boxes(title);
  InstallMessageBoxes(&boxes);
  QtDesktop desktop;
  InstallDesktop(&desktop);
  // Before anything of the folder is read: a second copy on it goes no
  // further, and the temporary files of saves broken off are the last run's.
  const std::string& folder = ProgramFolder();
  if (folder.empty()) {
    // Never the current folder instead: its files are not the program's.
    const std::string text =
        "A program nem tudja megállapítani, melyik mappában van (a /proc/self/exe nem olvasható), ezért nem "
        "indul el."_w;
    std::fprintf(stderr, "vorda40: %s\n", Win1250ToUtf8(text).c_str());
    Messages().Show(text, MessageKind::Error);
    InstallDesktop(nullptr);
    InstallMessageBoxes(nullptr);
    return 1;
  }
  const FolderLock lock(folder);
  if (!MayRunOnFolder(lock, folder)) {
    InstallDesktop(nullptr);
    InstallMessageBoxes(nullptr);
    return kExitAlreadyRunning;
  }
  const QStringList arguments = QApplication::arguments().mid(1);
  std::vector<std::string> ini_arguments;
  for (const QString& a : arguments) ini_arguments.push_back(QFile::encodeName(a).toStdString());
  const std::vector<BrokenSave> broken = SweepBrokenSaves(folder, IniPathFor(folder, ini_arguments), lock.Held());
  TimingMark("folder");

  int result = 0;
  {
    TForm1 form(nullptr, arguments);
    // The map's picture store and window come right after the main window,
    // which has read the options and loaded the map by then. The map window
    // makes its controls and shows itself once the main window has drawn the
    // sheet, so that the sheet comes first.
    TForm4 map_pictures;
    TForm3 map_window(map_pictures, nullptr, ControlsMade::AtFirstShow);
    QObject::connect(&form, &TForm1::SheetShown, &map_window, &TForm3::ShowAtStart, Qt::QueuedConnection);
    boxes.SetParent(&form);
    desktop.SetParent(&form);
    TForm2 email_dialog(&form, ControlsMade::AtFirstShow);
    TForm5 send_dialog(&form, ControlsMade::AtFirstShow);
    TForm6 settings(&form, ControlsMade::AtFirstShow);
    TForm7 encyclopedia(&form, &map_window, ControlsMade::AtFirstShow);
    TForm8 comparison(&form, ControlsMade::AtFirstShow);
    TForm9 notebook(&form, ControlsMade::AtFirstShow);
    TimingMark("windows");
    QObject::connect(&form, &TForm1::Closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    form.show();
    form.activateWindow();
    if (!broken.empty()) {
      // Once the window stands, over it.
      QMetaObject::invokeMethod(
          &form, [&broken] { Messages().Show(BrokenSavesText(broken), MessageKind::Warning); },
          Qt::QueuedConnection);
    }
    result = QApplication::exec();
  }
  InstallDesktop(nullptr);
  InstallMessageBoxes(nullptr);
  return result;
}

}  // namespace vorda
