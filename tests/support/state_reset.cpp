/*
 * Calls every subsystem's reset from one place, grouped by layer, so that a fixture can return all
 * shared program state to program start before and after each test.
 */
#include "support/state_reset.h"

#include "data/accounts_settings.h"
#include "data/char_settings.h"
#include "data/game_tables.h"
#include "data/map_grid.h"
#include "data/order_sheet.h"
#include "data/turn_report.h"
#include "editor/editor_modes.h"
#include "editor/editor_state.h"
#include "editor/menu_commands.h"
#include "editor/notebook.h"
#include "editor/pick_lists.h"
#include "editor/program_state.h"
#include "editor/screen_slots.h"
#include "editor/sheet_screen.h"
#include "editor/sheet_totals.h"
#include "editor/turn_comparison.h"
#include "editor/window_links.h"
#include "encyclopedia/encyclopedia_state.h"
#include "mail/email_dialog.h"
#include "mail/send_dialog.h"
#include "map/map_view.h"
#include "orders/orders_state.h"
#include "platform/files.h"

namespace vorda::testing {

void ResetAllState() {
  // platform
  ResetWriteFaults();
  // ResetWriteFaults and ResetReadFaults are also what the scoped fault objects call when they
  // end. Calling them here as well keeps a hook that a failed test left behind from reaching the
  // next test.
  ResetReadFaults();
  ResetReadReports();
  // data
  ResetGameTables();
  ResetSheetModel();
  ResetCharSettings();
  ResetAccounts();
  ResetMapState();
  ResetReports();
  // orders
  ResetOrdersState();
  // editor
  ResetProgramState();
  // Each reset is called exactly once; a new state struct needs its own call added to this list.
  ResetEditorState();
  ResetStatusValues();
  ResetSheetScreen();
  ResetScreenSlots();
  ResetEditorModes();
  ResetPickList();
  ResetMenuCommands();
  ResetWindowLinks();
  ResetNotebook();
  ResetTurnComparison();
  // map, mail, encyclopedia
  ResetMapView();
  ResetEmailDialog();
  ResetSendDialog();
  ResetEncyclopediaState();
}

}  // namespace vorda::testing
