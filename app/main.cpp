// The program's entry. The command line is not read, but for the one
// argument "--sheets", which opens the sheet window alone.
#include "app/session.h"

#include <cstring>

int main(int argc, char** argv)
{
    const bool sheets = argc == 2 && std::strcmp(argv[1], "--sheets") == 0;
    return app::RunProgram(argv[0], sheets ? app::Opening::SheetWindow : app::Opening::MainWindow);
}
