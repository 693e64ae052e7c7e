#pragma once

class CVesperonDoc;
class QWidget;

// Document commands of player files, for the command table.
// Export for player (32792): asks for a file name and writes the current
// schedule to it.
void OnExportPlayer(CVesperonDoc &doc, QWidget *parent);
// Import player (32793): asks for a player file and shows it from now on.
void OnImportPlayer(CVesperonDoc &doc, QWidget *parent);
