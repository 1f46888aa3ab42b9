#include "form1_fixture.h"

#include "platform/ClickLabel.h"
#include "platform/DataPath.h"
#include "platform/Sound.h"
#include "platform/raster/Cp932.h"
#include "screens/Form2.h"
#include "screens/Form3.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"
#include "state/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

DialogAnswerer::DialogAnswerer()
{
    qApp->installEventFilter(this);
}

DialogAnswerer::~DialogAnswerer()
{
    qApp->removeEventFilter(this);
}

bool DialogAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show)
        return false;
    if (auto* settings = qobject_cast<Form2*>(watched)) {
        ++settingsShown;
        progressWhenSettingsShown << QSettings(SettingsStore::filePath(), QSettings::IniFormat)
                                         .value(QStringLiteral("setting/Chapter_no"), QStringLiteral("<absent>"))
                                         .toString();
        if (onSettings)
            onSettings(*settings);
        QMetaObject::invokeMethod(settings->Command1, &QPushButton::click, Qt::QueuedConnection);
    } else if (auto* name = qobject_cast<Form3*>(watched)) {
        names.push_back({name->Label4->text(), name->Text1->text(), name->Text1Tag, name->pos()});
        if (onName)
            onName(*name);
        QMetaObject::invokeMethod(name->Command2, &QPushButton::click, Qt::QueuedConnection);
    }
    return false;
}

void Form1Fixture::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    QDir(m_dir.path()).mkpath(QStringLiteral("app/dat"));
    QDir(m_dir.path()).mkpath(QStringLiteral("app/snd"));
    QDir(m_dir.path()).mkpath(QStringLiteral("app/img"));
    platform::setProgramFolder(m_dir.filePath(QStringLiteral("app")));
    m_settingsFile = m_dir.filePath(QStringLiteral("config/arnelia.ini"));
    SettingsStore::setFilePath(m_settingsFile);

    Module1::state = GameState{};
    Module1::ResetNewGame();
    // Whole lines at once, so that tests count no typing sleeps unless they
    // ask for a speed.
    Module1::state.Message_speed = 3;

    m_clock = std::make_unique<ManualClock>();
    m_dialogs = std::make_unique<DialogAnswerer>();
    Form1::setMessageBoxHook([this](const QString& text, const QString&, QWidget*) { m_boxes << text; });
}

void Form1Fixture::TearDown()
{
    m_form.reset();
    Form1::setMessageBoxHook({});
    m_dialogs.reset();
    m_clock.reset();
    platform::shutdownSound();
    SettingsStore::setFilePath({});
    platform::setProgramFolder({});
}

void Form1Fixture::writeFile(const QString& relative, const QByteArray& bytes)
{
    QFile file(m_dir.filePath(QStringLiteral("app/") + relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << relative.toStdString();
    file.write(bytes);
}

void Form1Fixture::writeChapter(int chapter, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += platform::encodeCp932(line) + "\r\n";
    writeFile(QStringLiteral("dat/f%1").arg(chapter, 2, 10, QLatin1Char('0')), bytes);
}

Form1& Form1Fixture::openWindow()
{
    m_form = std::make_unique<Form1>();
    m_form->show();
    QCoreApplication::processEvents();
    return *m_form;
}

Form1& Form1Fixture::startChapter()
{
    Form1& form = openWindow();
    advance(100);
    return form;
}

QString Form1Fixture::stored(const QString& key) const
{
    QSettings file(m_settingsFile, QSettings::IniFormat);
    return file.value(QStringLiteral("setting/") + key, QStringLiteral("<absent>")).toString();
}

void Form1Fixture::storeProgress(int progress)
{
    SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QString::number(progress));
}

bool Form1Fixture::markShown() const
{
    return m_form && !m_form->messageWindow().lbl_Next->isHidden();
}

int64_t Form1Fixture::dueIn(const platform::Timer* timer) const
{
    const int64_t deadline = m_clock->deadlineOf(timer);
    return deadline < 0 ? -1 : deadline - m_clock->nowMs();
}
