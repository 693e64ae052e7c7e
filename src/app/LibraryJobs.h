#pragma once

struct CommandLine;

// The batch jobs that make a library: --create-library and
// --copy-library-to. Each returns the exit status: 0 done; non-zero after a
// one-line message on stderr, the target database left as it was.
int runCreateLibrary(const CommandLine &commandLine);
int runCopyLibrary(const CommandLine &commandLine);
