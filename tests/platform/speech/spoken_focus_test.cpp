// What self-voicing says of the windows themselves, against a real
// speech-dispatcher of the test's own: the control the focus comes to, with
// whether an option is chosen, and the V key that switches it, which is a
// letter in a text box.
#include "platform/speech/Speech.h"
#include "platform/speech/SpokenFocus.h"
#include "support/SpeechServer.h"

#include <QApplication>
#include <functional>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace platform;
using namespace support;

namespace {

class SpokenFocusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!SpeechServer::installed())
            GTEST_SKIP() << "speech-dispatcher is not installed";
        ASSERT_TRUE(m_dir.isValid());
        m_server = std::make_unique<SpeechServer>(m_dir.filePath(QStringLiteral("speechd")));
        ASSERT_TRUE(m_server->start());
        installSelfVoicingControls([this](bool on) { m_toggles.push_back(on); });
        auto* layout = new QVBoxLayout(&m_window);
        m_normal = new QRadioButton(QStringLiteral("普通"), &m_window);
        m_slow = new QRadioButton(QStringLiteral("遅い"), &m_window);
        m_ok = new QPushButton(QStringLiteral("OK"), &m_window);
        m_name = new QLineEdit(&m_window);
        m_name->setAccessibleName(QStringLiteral("彼の名前を入力してください"));
        for (QWidget* widget : std::initializer_list<QWidget*>{m_normal, m_slow, m_ok, m_name})
            layout->addWidget(widget);
        m_normal->setChecked(true);
        m_window.show();
        QApplication::setActiveWindow(&m_window);
        // The first control takes the focus as the window comes up, and is
        // said as two texts (its name, then that it is chosen): the cases
        // start once both have come, or the second would be taken for theirs.
        ASSERT_TRUE(m_server->waitForSpoken(2));
        ASSERT_EQ(m_server->spoken(), (QStringList{QStringLiteral("普通"), QStringLiteral("selected")}));
    }

    // Whether `action` makes exactly `texts` spoken next, in turn.
    ::testing::AssertionResult speaks(const std::function<void()>& action, const QStringList& texts)
    {
        const int before = int(m_server->spoken().size());
        action();
        if (!m_server->waitForSpoken(before + int(texts.size())))
            return ::testing::AssertionFailure() << "not all was spoken: " << qPrintable(m_server->spoken().join(u'|'));
        const QStringList said = m_server->spoken().mid(before);
        if (said != texts)
            return ::testing::AssertionFailure() << "spoken: " << qPrintable(said.join(u'|'));
        return ::testing::AssertionSuccess();
    }
    void TearDown() override
    {
        m_server.reset();
        setSelfVoicing(false);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<SpeechServer> m_server;
    std::vector<bool> m_toggles;
    QWidget m_window;
    QRadioButton* m_normal = nullptr;
    QRadioButton* m_slow = nullptr;
    QPushButton* m_ok = nullptr;
    QLineEdit* m_name = nullptr;
};

TEST_F(SpokenFocusTest, TheFocusedControlIsSpokenWithWhetherItIsChosen)
{
    // The suite runs in English: the name as it stands, then "selected".
    const struct {
        QWidget* control;
        QStringList spoken;
    } cases[] = {
        {m_slow, {QStringLiteral("遅い")}},
        {m_normal, {QStringLiteral("普通"), QStringLiteral("selected")}},
        {m_ok, {QStringLiteral("OK")}},
        {m_name, {QStringLiteral("彼の名前を入力してください")}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(speaks([&] { c.control->setFocus(Qt::TabFocusReason); }, c.spoken))
            << qPrintable(c.spoken.join(u'|'));
    }
}

TEST_F(SpokenFocusTest, VSwitchesSelfVoicingAndIsALetterInATextBox)
{
    EXPECT_TRUE(speaks([&] { m_ok->setFocus(Qt::TabFocusReason); }, {QStringLiteral("OK")}));
    EXPECT_TRUE(speaks([&] { QTest::keyClick(m_ok, Qt::Key_V); }, {selfVoicingOffText()}));
    EXPECT_FALSE(selfVoicing());
    EXPECT_TRUE(speaks([&] { QTest::keyClick(m_ok, Qt::Key_V, Qt::ShiftModifier); }, {selfVoicingOnText()}));
    EXPECT_TRUE(selfVoicing());
    // Ctrl+V and Alt+V are not V.
    QTest::keyClick(m_ok, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(m_ok, Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(selfVoicing());
    EXPECT_EQ(m_toggles, (std::vector<bool>{false, true}));

    m_name->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_name, Qt::Key_V);
    EXPECT_EQ(m_name->text(), QStringLiteral("v"));
    EXPECT_TRUE(selfVoicing());
    EXPECT_EQ(m_toggles.size(), 2u);
}

} // namespace
