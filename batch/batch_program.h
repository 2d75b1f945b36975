#pragma once

#include <span>
#include <string>

namespace lumora::batch {

// Exit statuses besides 0 (the run completed) and the report file's 74 (EX_IOERR: the output
// could not be written).
inline constexpr int refusedStatus = 2;        // a wrong command line, or a value the dialog refuses
inline constexpr int convergenceStatus = 3;    // the run completed without meeting its tolerance
inline constexpr int interruptedStatus = 130;  // Ctrl+C: 128 + SIGINT, as a shell reports it

// The whole batch program on `arguments` (without the program's name): reads the command line,
// enters the values as the model's dialog and Options would, runs the model and writes the
// output. Messages go to standard error. Returns the exit status.
int runBatch(std::span<const std::string> arguments);

}  // namespace lumora::batch
