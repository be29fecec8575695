// The program's entry. The command line is not read.
#include "app/session.h"

int main(int /*argc*/, char** argv) { return app::RunProgram(argv[0]); }
