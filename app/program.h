// The program's run, from module initialisation to finalisation.
#pragma once

namespace app {

// Runs the program: start-up, the message loop, shutdown. Returns the exit
// code (0). `programName` is the only thing the toolkit is told.
int RunProgram(const char* programName);

} // namespace app
