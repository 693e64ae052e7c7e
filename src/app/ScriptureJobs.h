#pragma once

class CVesperonDoc;
struct CommandLine;

// The scripture batch jobs: --bibles, --scripture (printed or, with
// --add-to-library, added to doc) and --scripture-search. Returns the exit
// status; messages go to stderr.
int runScriptureJob(const CommandLine &commandLine, CVesperonDoc *doc);

// Whether the job writes to the library (and so needs the document).
bool scriptureJobNeedsLibrary(const CommandLine &commandLine);
