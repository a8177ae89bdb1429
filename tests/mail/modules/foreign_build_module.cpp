// A mail module with the program's two entry points, as a module of another
// build has them: its identity is not the program's, so the program refuses it
// before it makes a transport.
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) const char* vorda_smtp_module_build() {
  return "0000000000000000000000000000000000000000000000000000000000000000";
}

extern "C" __attribute__((visibility("default"))) void* vorda_smtp_transport_new(const void*) {
  std::abort();  // never called: its transport's types would not be the program's
}
