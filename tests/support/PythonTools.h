#pragma once
// Debian's Python with Pillow, for the tests whose files are written at test
// time by the tools authors use (make_corpus.py, make_see_through.py).

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace support {

// Debian's own interpreter when it has Pillow (a python3 earlier on PATH may
// not), else any python3 that has it; empty when none has.
QString pythonWithPillow();

// Runs the script (a path) with these arguments; true when it ended with
// status 0 within a minute. Its standard error goes to the test's.
bool runPythonScript(const QString& script, const QStringList& arguments);

// The files a Python script writes into a temporary folder of its own (the
// folder is its one argument), made once for a test suite; owns the folder.
class ScriptMadeFiles {
public:
    // `script` is a file name beside `sourceFile` (the test's __FILE__).
    ScriptMadeFiles(const char* sourceFile, const QString& script);

    bool pythonFound() const { return m_pythonFound; }
    bool made() const { return m_made; }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_pythonFound = false;
    bool m_made = false;
};

} // namespace support
