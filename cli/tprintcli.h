#pragma once
// vidorama-cli print: a list or the movie sheets of a database printed to a PDF file, as the
// program prints them (the printing settings and the grids' print columns of the settings file).
#include <QStringList>

class TConfiguration;
class TIniFile;

namespace TPrintCli {
// words: the command line from "print" on. The layout of the grids comes from the settings file
// when one was given (nullptr otherwise).
int run(const QStringList &words, TConfiguration &settings, const TIniFile *layout);
// True when the command line is a print command (it needs a GUI application, without window).
bool isPrintCommand(const QStringList &arguments);
} // namespace TPrintCli
