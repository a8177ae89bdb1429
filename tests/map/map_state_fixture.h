#pragma once
// A fresh program state, the editor's cursor and the map view with the rest,
// before and after each test of the map window's logic.
#include "editor/editor_state.h"
#include "map/map_view.h"
#include "support/state_reset.h"

namespace vorda::testing {

class MapStateTest : public FreshState {};

}  // namespace vorda::testing
