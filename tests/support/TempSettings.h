#pragma once
// A settings file of the test's own in a fresh temporary folder, and a fresh
// GameState. The store points at it while the object lives; the real store
// comes back on destruction.

#include "support/SharedState.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace support {

class TempSettings {
public:
    TempSettings();
    ~TempSettings();
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;

    bool isValid() const { return m_dir->isValid(); }
    const QString& file() const { return m_file; }
    QString folder() const { return m_dir->path(); }

    // What the file on disk holds for a key of section "setting", as a fresh
    // reader sees it; "<absent>" when the key is not there.
    QString stored(const QString& key) const;
    void store(const QString& key, const QString& text) const;

private:
    SharedState m_shared{SharedState::Start::Fresh};
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
};

} // namespace support
