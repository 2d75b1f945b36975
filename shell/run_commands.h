#pragma once

namespace lumora::shell {

class MainWindow;

// Whether the results of finished runs that were not saved may be lost: true when there are
// none, when the user lets them go ("Do you want to save?" answered No), or when they were saved
// first (Yes). Cancel, or a save the user gave up, answers false.
bool unsavedResultsMayGo(MainWindow& window);

// Whether the program may close: unsavedResultsMayGo(). While a calculation runs the user is
// asked whether to stop it instead, and the program stays open until the loop has ended.
bool closeAllowed(MainWindow& window);

// Exit (105): stops a running calculation on the user's word, otherwise closes the program
// once closeAllowed() agrees.
void exitCommand(MainWindow& window);

// STOP (999): while a calculation runs, asks whether to stop it; otherwise does nothing.
void stopCommand(MainWindow& window);

// Run (401): computes the current model into the report file and the view. When the report
// file cannot be written the program ends, keeping the file.
void runModelCommand(MainWindow& window);

// New (101) and Reset (701), also when a run's option conflict is answered No: once
// unsavedResultsMayGo() agrees, an empty view at its origin, the counters and graph flags cleared,
// nothing unsaved, and the menus as after start-up. The report file keeps its text. False when
// the user kept the results, and then nothing has changed.
bool resetCommand(MainWindow& window);

}  // namespace lumora::shell
