#pragma once
// A settings store of its own in a temporary folder for each test, and a way
// to read the file back as another program would.

#include "state/GameState.h"
#include "state/SettingsStore.h"

#include "support/SharedState.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("arnelia/arnelia.ini"));
        SettingsStore::setFilePath(m_file);
    }
    void TearDown() override { SettingsStore::setFilePath({}); }

    // What the file on disk holds for a key of section "setting".
    QString stored(const QString& key) const
    {
        QSettings file(m_file, QSettings::IniFormat);
        return file.value(QStringLiteral("setting/") + key, QStringLiteral("<absent>")).toString();
    }

    support::SharedState m_shared{support::SharedState::Start::Fresh};
    QTemporaryDir m_dir;
    QString m_file;
};
