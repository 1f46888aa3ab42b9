#include "scenario/FullScreen.h"

#include "diagnostics/Diagnostic.h"
#include "dialogs/ScreenSupport.h"
#include "platform/language/Language.h"
#include "platform/toolkit/WindowScale.h"
#include "state/SettingsStore.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace scenario {

const QString FullScreen::kSettingsKey = QStringLiteral("Full_screen");

FullScreen::FullScreen(QWidget* window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

double FullScreen::fitFactor(QSize available, QSize designed)
{
    if (designed.isEmpty() || available.isEmpty())
        return 1.0;
    return std::min(double(available.width()) / designed.width(), double(available.height()) / designed.height());
}

void FullScreen::toggle()
{
    setOn(!m_on);
}

void FullScreen::setOn(bool on)
{
    if (on != m_on)
        on ? enter() : leave();
    SettingsStore::WriteValue(kSettingsKey, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void FullScreen::restore()
{
    const QString stored = SettingsStore::ReadValue(kSettingsKey, 0);
    if (stored != QLatin1String("0") && stored != QLatin1String("1")) {
        diag::report({diag::Kind::SettingValue,
                      platform::translate("scenario", "%1 is \"%2\", not 0 or 1; the game window opens in a window")
                          .arg(kSettingsKey, stored)});
        return;
    }
    if (stored == QLatin1String("1") && !m_on)
        enter();
}

void FullScreen::enter()
{
    m_on = true;
    m_normalScale = platform::windowScale(m_window);
    // The frame's place (what move() takes), kept while the window shows.
    m_normalGeometry = m_window->isVisible() ? QRect(m_window->pos(), m_window->size()) : QRect();
    m_window->setMinimumSize(0, 0);
    m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Without a window manager (a bare X server) nobody honours the state:
    // the window takes the screen itself, before the state is set (a new
    // geometry would clear it). Under Wayland the compositor sizes it and a
    // program cannot place its windows.
    QScreen* screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (screen && QGuiApplication::platformName() != QLatin1String("wayland"))
        m_window->setGeometry(screen->geometry());
    m_window->setWindowState(m_window->windowState() | Qt::WindowFullScreen);
    layOut();
    m_window->update();
}

void FullScreen::leave()
{
    m_on = false;
    restoreOpeners();
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowFullScreen);
    const QSize designed = platform::designedSize(m_window);
    platform::applyWindowScale(m_window, m_normalScale);
    m_window->setFixedSize(platform::fromDesigned(m_normalScale, QRect(QPoint(), designed)).size());
    // A window that opened in full screen has no place of its own yet.
    if (m_normalGeometry.isValid())
        m_window->move(m_normalGeometry.topLeft());
    else if (m_place)
        m_place();
    else
        dialogs::centreOnScreen(m_window);
    m_window->update();
}

// The designed area at the largest factor that fits, centred.
void FullScreen::layOut()
{
    const QSize designed = platform::designedSize(m_window);
    const double factor = fitFactor(m_window->size(), designed);
    const QSize shown = platform::fromDesigned(factor, QRect(QPoint(), designed)).size();
    const QPoint origin((m_window->width() - shown.width()) / 2, (m_window->height() - shown.height()) / 2);
    platform::applyWindowScale(m_window, factor, origin);
    if (m_window->isVisible())
        scaleOpeners(factor);
}

namespace {

// A window at `factor` times its designed size, centred as the screens are.
void rescale(QWidget* window, double factor)
{
    platform::applyWindowScale(window, factor);
    window->setFixedSize(platform::fromDesigned(factor, QRect(QPoint(), platform::designedSize(window))).size());
    dialogs::centreOnScreen(window);
    window->update();
}

} // namespace

void FullScreen::scaleOpeners(double factor)
{
    const auto openerOf = [](const QWidget* window) {
        return window->parentWidget() ? window->parentWidget()->window() : nullptr;
    };
    for (QWidget* opener = openerOf(m_window); opener; opener = openerOf(opener)) {
        if (!platform::hasDesignedSize(opener))
            continue;
        const bool known = std::any_of(m_openers.begin(), m_openers.end(),
                                       [opener](const Opener& o) { return o.window == opener; });
        if (!known)
            m_openers.push_back({opener, platform::windowScale(opener)});
        if (platform::windowScale(opener) != factor)
            rescale(opener, factor);
    }
}

void FullScreen::restoreOpeners()
{
    for (const Opener& opener : m_openers) {
        if (opener.window && platform::windowScale(opener.window) != opener.scale)
            rescale(opener.window, opener.scale);
    }
    m_openers.clear();
}

bool FullScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    // A Wayland compositor sizes the window some time after the state
    // changed, and Qt then kept parts of the old picture: the whole window
    // is painted anew at every size it is given.
    if (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange)
        m_window->update();
    if (event->type() == QEvent::Hide)
        restoreOpeners();
    if (!m_on)
        return false;
    if (event->type() == QEvent::Show) {
        scaleOpeners(platform::windowScale(m_window));
    } else if (event->type() == QEvent::Resize) {
        layOut();
    } else if (event->type() == QEvent::Paint) {
        // Black around the designed area, the window's own colour within it.
        QPainter painter(m_window);
        painter.fillRect(m_window->rect(), Qt::black);
        const QSize designed = platform::designedSize(m_window);
        painter.fillRect(platform::fromDesigned(platform::windowScale(m_window), QRect(QPoint(), designed),
                                                platform::windowOrigin(m_window)),
                         m_window->palette().window());
    }
    return false;
}

} // namespace scenario
