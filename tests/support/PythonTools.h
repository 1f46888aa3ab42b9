#pragma once
// Debian's Python with Pillow, for the tests whose files are written at test
// time by the tools authors use (make_corpus.py, make_see_through.py).

#include <QString>
#include <QStringList>

namespace support {

// Debian's own interpreter when it has Pillow (a python3 earlier on PATH may
// not), else any python3 that has it; empty when none has.
QString pythonWithPillow();

// Runs the script (a path) with these arguments; true when it ended with
// status 0 within a minute. Its standard error goes to the test's.
bool runPythonScript(const QString& script, const QStringList& arguments);

} // namespace support
