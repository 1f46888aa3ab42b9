// arnelia-check DIR: checks a story's data folder the way the game reads it.
// See check/ScriptCheck.h; `arnelia-check --help` tells the author more.

#include "check/ScriptCheck.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    // No window and no sound device: the checker only reads files, so it
    // runs on a machine without a display.
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return check::runStoryCheck(QCoreApplication::arguments().mid(1), out, err);
}
