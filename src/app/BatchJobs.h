#pragma once

struct CommandLine;

// Runs the batch job of a command line without any window. Returns the exit
// status: 0 done; non-zero after a one-line message on stderr.
int runBatchJob(const CommandLine &commandLine);
