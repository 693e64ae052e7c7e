#pragma once

#include <QStringList>
#include <functional>

class CVesperonDoc;
class QWidget;

// Opens the files the window was given: a player file is imported for its
// show, as File > Import player does; song files stand listed in the Import
// Songs dialog; anything else is named in one message. While a show runs
// nothing is opened, and the operator is told why.
void OpenGivenFiles(CVesperonDoc &doc, QWidget *parent, const QStringList &paths,
                    const std::function<bool()> &showRunning);
